/*
 * Leads the user through the coding of one group: choose class and group, look at the list, then
 * confirm. Enter on the group runs loadGroup, which writes the roll numbers, shows the students
 * and enables cmdOK. A click on cmdOK runs code, which hands the group to codeGroup and ends in
 * finish, in a refusal message or with the progress bars hidden. The pickers hold the chosen group
 * throughout, so an edit to either disables cmdOK until a group is loaded again.
 */
#include "students/coding/coding_window.h"

#include "domain/dates.h"
#include "students/coding/coding_messages.h"

namespace sorandi::students {

frmSetKelas::frmSetKelas(Context& context) : ChildWindow(context, "Kodefikasi Data Siswa")
{
    setBody(Column{
        Group{"Kodefikasi Data Siswa (hanya dilakukan 1 kali dalam 1 tahun pelajaran! )",
              Column{instructions(), Row{"Kelas", cmbKelas, "Pararel", cmbPararel, "Jumlah", txtJumSis}}},
        DataGrid2,
        DataGrid1,
        ProgressBar1,
        ProgressBar2,
        ButtonBar{cmdOK, cmdBatal},
    });
    // Both grids and cmdOK wait for data: loadGroup shows the first grid and the button, finish
    // the second grid.
    setAllVisible({DataGrid2, DataGrid1, cmdOK}, false);
    DataGrid2->fixColumnWidths();
    DataGrid1->fixColumnWidths();
    cmbPararel->setToolTip("Periksa No.Absen Peserta per Romb.Belajar!");
    cmbPararel->setEnabled(false);
    txtJumSis->setLocked(true);
    // The count is for display, so a click or the Tab key passes it by.
    txtJumSis->setFocusPolicy(Qt::NoFocus);

    // Only the group that has been looked at may be coded.
    for (Picker* picker : {cmbKelas, cmbPararel})
        onEdit(picker, [this] { cmdOK->setEnabled(false); });
    onEnter(cmbKelas, [this] {
        if (offerGroups(db(), cmbKelas, cmbPararel))
            cmdOK->setEnabled(false);
    });
    onEnter(cmbPararel, [this] { loadGroup(); });
    onClick(cmdOK, [this] { code(); });
    onClick(cmdBatal, [this] { close(); });
}

Item frmSetKelas::instructions()
{
    const auto warning = [this](const QString& text) { return new Label(this, {}, text, Label::Style::Warning); };
    const auto note = [this](const QString& text) { return new Label(this, {}, text, Label::Style::Paragraph); };
    return Column{
        warning("Program Kodefikasi Data Siswa ini  HANYA  DILAKUKAN 1 (satu) kali setiap tahun. Dan TIDAK BOLEH "
                "DIULANG!"),
        warning("Periksa terlebih dahulu data siswa per Rombongan Belajar! Jangan lakukan Kodefikasi Data Siswa jika "
                "Siswa belum lengkap!"),
        note("Kodefikasi Data Siswa perlu dilakukan untuk meng-install Kode Peserta Ujian. (No.Ujian). "),
        note("Perhatikan jumlah siswa yang telah di-entri. Jika jumlah siswa per Rombongan Belajar (Pararel) sudah "
             "lengkap, lakukan Kodefikasi Data Siswa. "),
        note("Tanpa No.Ujian, pengolahan nilai TIDAK DAPAT DILAKUKAN."),
    };
}

void frmSetKelas::loadGroup()
{
    // Looking at a group already changes the register: its roll numbers are written anew, and the
    // list shows them as stored.
    const Records group = writeRollNumbers(db(), cmbKelas->text(), cmbPararel->text());
    // Returns before cmdOK is enabled, so an empty group cannot be confirmed from here.
    if (group.empty())
        return showRefusal(CodingRefusal::EmptyGroup);
    txtJumSis->setValue(group.size());
    DG2(group);
    cmdOK->show();
    cmdOK->setEnabled(true);
    focusOn(cmbPararel);
}

void frmSetKelas::code()
{
    // Declared outside the action, because runAction reports whether the work ran, not what
    // codeGroup answered.
    std::optional<CodingRefusal> refusal;
    const bool ran = runAction(this, [&] {
        // The bars follow the order of CodingProgress: the first hears about numbers, the second
        // about result rows.
        refusal =
            codeGroup(db(), cmbKelas->text(), cmbPararel->text(), {ProgressBar1->progress(), ProgressBar2->progress()});
    });
    // A refusal is an ordinary result of work that ran, so it is tested before ran. With neither,
    // the action failed and just the bars are cleared away.
    if (refusal)
        showRefusal(*refusal);
    else if (ran)
        finish();
    else
        setAllVisible({ProgressBar1, ProgressBar2}, false);
}

void frmSetKelas::finish()
{
    // The pickers are hidden but keep their texts, which DG1 and the closing message still read.
    setAllVisible({cmbKelas, cmbPararel, txtJumSis, DataGrid2}, false);
    cmdBatal->setText("Exit");
    DG1();
    showMessage("Program Seting Kode/No.Ujian Siswa Kelas " + cmbKelas->text() + "/Rb.Belajar = " + cmbPararel->text() +
                " sudah selesai. Silahkan keluar.");
    ProgressBar1->hide();
    cmdOK->setEnabled(false);
    focusOn(cmdBatal);
}

// Lists the group as loadGroup received it, in order of name, before any exam number is given out.
void frmSetKelas::DG2(const Records& group)
{
    std::vector<Grid::Entry> entries;
    for (const Record& row : group)
        entries.push_back({row["NIS"].text(),
                           {row["NIS"].text(), row["NoAbsen"].text(), row["Namalengkap"].text(),
                            numericDate(row["Tgllahir"].date()), row["kelamin"].text()}});
    DataGrid2->setCaption("DAFTAR SISWA KELAS " + cmbKelas->text() + "/ RB.BEL. : " + cmbPararel->text());
    DataGrid2->setEntries(std::move(entries));
    DataGrid2->show();
}

void frmSetKelas::DG1()
{
    std::vector<Grid::Entry> entries;
    // Read from the database again, since the rows that loadGroup fetched predate the new exam
    // numbers.
    for (const Student& student : studentsOfGroup(db(), cmbKelas->text(), cmbPararel->text()))
        entries.push_back({student.NIS, {student.NIS, student.NoPeserta, student.Namalengkap}});
    DataGrid1->setEntries(std::move(entries));
    DataGrid1->show();
}

} // namespace sorandi::students
