/*
 * Drives the window in which a teacher reviews one student's portfolio in a subject. Enter leads
 * from subject to semester, class, group and student; picking the student judges and stores the
 * conclusions at once, fills the grids and proposes the comments, which are written only by the
 * save button. m_NoMP and m_student carry the confirmed subject and student between these steps,
 * and choice() joins them with the texts of the boxes for both judging and saving.
 */
#include "editions/portfolio/student_portfolio_window.h"

#include "domain/dates.h"

namespace sorandi::editions {

frmTampilanPortoSatuan::frmTampilanPortoSatuan(Context& context) : ChildWindow(context, "Set Up Data Port Folio Siswa")
{
    layOut();
    setAllVisible({DataGrid1, DataGridKognitif, DataGridPsikomotorik, DataGridAfektif}, false);
    setAllLocked({txtNoPeserta}, true);
    // These open one by one as the earlier steps are confirmed.
    setAllEnabled({cmbSemester, txtNama, txtKomentar1, txtKomentar2, txtKomentar3, cmdRekam}, false);
    DataGrid1->fixColumnWidths();

    // A key in the subject box drops the student and the results, which belong to the subject
    // shown before.
    onAnyKey(cmbMapel, [this] { KosongkanData(); });
    // Clearing comes first: it empties the semester box, which confirmSubject then opens.
    onEnter(cmbMapel, [this] {
        KosongkanData();
        confirmSubject();
    });
    onEnter(cmbSemester, [this] { focusOn(cmbKelas); });
    onEnter(cmbKelas, [this] { offerGroups(db(), cmbKelas, cmbPararel); });
    onEnter(cmbPararel, [this] { openAndFocus(txtNama); });
    // The list is read anew each time the name box gets the focus, so it follows the class and
    // group shown.
    onFocus(txtNama, [this] { DG1(); });
    // The highlighted row counts only while the list is visible; a hidden grid may still have a
    // current row.
    onEnter(txtNama, [this] {
        if (const auto NIS = DataGrid1->currentKey(); NIS && DataGrid1->isVisible())
            pickStudent(*NIS);
    });
    onPick(DataGrid1, [this](const QString& NIS) { pickStudent(NIS); });
    onKey(DataGrid1, Qt::Key_Escape, [this] {
        DataGrid1->hide();
        focusOn(txtNama);
    });
    onAnyKey(txtKomentar1, [this] { DataGrid1->hide(); });
    onEnter(txtKomentar1, [this] {
        DataGrid1->hide();
        focusOn(txtKomentar2);
    });
    onEnter(txtKomentar2, [this] { focusOn(txtKomentar3); });
    // The way to the save button, which pickStudent does not enable.
    onEnter(txtKomentar3, [this] {
        if (m_student)
            openAndFocus(cmdRekam);
    });
    onClick(cmdRekam, [this] { save(); });
    onClick(cmdKeluar, [this] { close(); });
}

void frmTampilanPortoSatuan::layOut()
{
    setBody(Column{
        (new Panel(this, "fraSatuan", "Set Up Port Folio per Mata Ajaran per Siswa"))
            ->containing(Row{
                Form{
                    {"Mata Ajaran", cmbMapel},
                    {"Semester", cmbSemester},
                    {"Kelas", cmbKelas},
                    {"Romb.Belajar", cmbPararel},
                    {"Nama Siswa", txtNama},
                    {"No.Ujian", txtNoPeserta},
                },
                DataGrid1,
            }),
        Row{DataGridKognitif, DataGridPsikomotorik, DataGridAfektif},
        Group{"Ketikkan Komentar Anda terhadap Porto Folio Siswa ini :",
              Column{txtKomentar1, txtKomentar2, txtKomentar3}},
        ButtonBar{cmdRekam, cmdKeluar},
    });
}

// Returns the window to the state before a semester is chosen. The subject and class texts stay,
// and so does m_NoMP until the subject is confirmed again.
void frmTampilanPortoSatuan::KosongkanData()
{
    for (TextBox* box : {txtNoPeserta, txtNama, txtKomentar1, txtKomentar2, txtKomentar3})
        box->clear();
    cmbPararel->setText({});
    cmbSemester->setText({});
    setAllVisible({DataGrid1, DataGridKognitif, DataGridAfektif, DataGridPsikomotorik}, false);
    m_student.reset();
    cmdRekam->setEnabled(false);
    // The subject box keeps the focus, so that a subject can be typed or stepped to by keys; Enter moves on.
    cmbKelas->setEnabled(true);
}

// An unknown name moves on as well, but without a number judging returns empty domains and saving
// writes nothing.
void frmTampilanPortoSatuan::confirmSubject()
{
    const auto subject = findSubject(db(), cmbMapel->text());
    m_NoMP = subject ? std::optional(subject->NoMP) : std::nullopt;
    openAndFocus(cmbSemester);
}

void frmTampilanPortoSatuan::DG1()
{
    std::vector<Grid::Entry> entries;
    // Each entry is keyed by NIS, which is what picking a row hands to pickStudent.
    for (const Student& student : studentsOfGroup(db(), cmbKelas->text(), cmbPararel->text()))
        entries.push_back({student.NIS, {student.NoPeserta, student.Namalengkap}});
    DataGrid1->setCaption("DAFTAR SISWA KELAS " + cmbKelas->text() + " / " + cmbPararel->text());
    DataGrid1->setEntries(std::move(entries));
    DataGrid1->show();
}

void frmTampilanPortoSatuan::pickStudent(const QString& NIS)
{
    // showDomain skips a domain without tests, so texts and grids of the previous student must be
    // cleared here.
    for (TextBox* box : {txtKomentar1, txtKomentar2, txtKomentar3})
        box->clear();
    setAllVisible({DataGrid1, DataGridKognitif, DataGridPsikomotorik, DataGridAfektif}, false);
    Student student = storedStudent(db(), NIS);
    // The group is taken from the box, not from the stored student.
    student.Pararel = cmbPararel->text();
    // Must be set before choice() is called below, which reads it.
    m_student = student;
    txtNoPeserta->setText(student.NoPeserta);
    txtNama->setText(student.Namalengkap);

    // This also writes: the conclusions are stored as soon as the student is picked, whether or
    // not the comments are saved later.
    const auto domains = judgeStudentPortfolio(db(), choice());
    showDomain(DataGridKognitif, txtKomentar1, domains[0]);
    showDomain(DataGridPsikomotorik, txtKomentar2, domains[1]);
    showDomain(DataGridAfektif, txtKomentar3, domains[2]);
    setAllEnabled({txtKomentar1, txtKomentar2, txtKomentar3}, true);
    focusOn(txtKomentar1);
}

void frmTampilanPortoSatuan::showDomain(Grid* grid, TextBox* box, const DomainPortfolio& domain)
{
    if (domain.tests.empty())
        return;
    std::vector<Grid::Entry> entries;
    for (const JudgedTest& test : domain.tests) {
        QStringList cells = {test.KodeTes, shortDate(test.Tanggal)};
        // The attitude grid has three columns and no score, the other two have four; the cells
        // must match the grid's columns.
        if (domain.type != TestType::Attitude)
            cells << formatNumber(test.NilaiKomp, "###.##");
        entries.push_back({test.KodeTes, cells << test.Kesimpulan});
    }
    grid->setEntries(std::move(entries));
    grid->show();
    box->setText(domain.comment);
}

StudentPortfolioChoice frmTampilanPortoSatuan::choice() const
{
    return {.NamaMapel = cmbMapel->text(),
            .NoMP = m_NoMP,
            .Kelas = cmbKelas->text(),
            .semesterText = cmbSemester->text(),
            .student = m_student.value_or(Student())};
}

void frmTampilanPortoSatuan::save()
{
    if (!m_student)
        return;
    saveStudentComments(db(), choice(), {txtKomentar1->text(), txtKomentar2->text(), txtKomentar3->text()});
    // Saving again takes another Enter in the third comment box.
    cmdRekam->setEnabled(false);
    openAndFocus(cmbMapel);
}

} // namespace sorandi::editions
