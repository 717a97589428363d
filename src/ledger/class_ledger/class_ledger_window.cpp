#include "ledger/class_ledger/class_ledger_window.h"

#include "ledger/class_ledger/class_ledger_print.h"

namespace sorandi::ledger {

frmLegger::frmLegger(Context& context) : ChildWindow(context, "Legger Nilai Mata Ajaran")
{
    showClock("dd-mmm-yyyy");
    setBody(Column{
        (new Panel(this, "fraCetakTes", "Legger Nilai Semua Mata Ajaran"))
            ->containing(Column{
                new Label(this, {}, "(Berdasarkan Tipe Penilaian dan Kompetensi Dasarnya)", Label::Style::Hint),
                Form{
                    {"Kelas", cmbKelas},
                    {"Pararel", cmbPararel},
                    {"Semester", cmbSemester},
                    {"Wali Kelas", txtNamaWali},
                },
            }),
        DataGrid1,
        ButtonBar{cmdCetak, cmdKeluar},
    });

    onEnter(cmbKelas, [this] { offerGroups(db(), cmbKelas, cmbPararel); });
    focusChain({cmbPararel, cmbSemester});
    onEnter(cmbSemester, [this] {
        DG1();
        openAndFocus(txtNamaWali);
    });
    onEdit(txtNamaWali, [this] { withdrawTeacher(); });
    onEnter(txtNamaWali, [this] { confirmTypedName(); });
    // The teacher list follows the name box in the Tab order, and Down leads into it too.
    downIntoList(txtNamaWali, DataGrid1, [this] { DG1(); });
    onTeacherPick(DataGrid1, [this](const Teacher& teacher) { takeTeacher(teacher); });
    onClick(cmdCetak, [this] { printLedger(); });
    onClick(cmdKeluar, [this] { close(); });
}

void frmLegger::opened()
{
    if (const auto NIS = firstUncodedStudent(db()))
        showError("Legger tidak dapat dicetak, karena ada Siswa berNo.Induk : " + *NIS +
                  " belum diberi Kode No.Ujian.");
}

void frmLegger::DG1()
{
    DataGrid1->offer(allTeachers(db()));
}

void frmLegger::withdrawTeacher()
{
    if (allTeachers(db()).empty())
        return showWarning(" Data base Guru masih kosong...!");
    cmdCetak->setEnabled(false);
    DG1();
}

void frmLegger::confirmTypedName()
{
    DG1();
    if (const auto teacher = DataGrid1->firstBeginningWith(txtNamaWali->text()))
        takeTeacher(*teacher);
}

void frmLegger::takeTeacher(const Teacher& teacher)
{
    m_homeroomTeacher = teacher;
    txtNamaWali->setText(teacher.NamaGuru);
    openAndFocus(cmdCetak);
}

void frmLegger::printLedger()
{
    const auto schoolClass = findClass(cmbKelas->text());
    const auto semester = findSemester(cmbSemester->text());
    if (!schoolClass || !semester)
        return focusOn(schoolClass ? cmbSemester : cmbKelas);
    print(CetakLegger(
              prepareClassLedger(db(), {*schoolClass, cmbPararel->text(), *semester, m_homeroomTeacher, m_today})),
          chosenGroup(schoolClass->code, cmbPararel->text()));
}

} // namespace sorandi::ledger
