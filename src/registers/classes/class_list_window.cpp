/*
 * Leads the user from class to group, semester, homeroom teacher and title, and then prints the
 * list of the group's students. Entering the semester offers the teachers in a grid; a teacher is
 * taken either by picking a row there or by typing the beginning of a name. Both ways end in
 * takeTeacher, which keeps the NIP for the signature.
 */
#include "registers/classes/class_list_window.h"

#include "domain/semester.h"
#include "registers/classes/class_list_print.h"

namespace sorandi::registers {
namespace {

void reportNoTeachers()
{
    showWarning(" Data Guru masih kosong....!");
}

} // namespace

frmCetakKelas::frmCetakKelas(Context& context) : PrintWindow(context, "Konfirmasi Data Kelas", "dd-mmmm-yyyy")
{
    setBody(Column{
        Group{"Data Siswa per Rombongan Belajar",
              Form{
                  {"Kelas", cmbKelas},
                  {"Rombongan", cmbPararel},
                  {"Semester", cmbSemester},
                  {"Wali Kelas", txtWaliKelas},
                  {"Ketik atau pilih Judul Cetak", cmbJudul},
              }},
        DataGrid1,
        ButtonBar{cmdCetak, cmdExit},
    });
    cmbSemester->setItems(semesterLabels());

    onEnter(cmbKelas, [this] { offerGroups(db(), cmbKelas, cmbPararel); });
    focusChain({cmbPararel, cmbSemester});
    onEnter(cmbSemester, [this] {
        DG1();
        focusOn(txtWaliKelas);
    });
    onEdit(txtWaliKelas, [this] { reloadTeachers(); });
    onEnter(txtWaliKelas, [this] { takeTypedTeacher(); });
    onTeacherPick(DataGrid1, [this](const Teacher& teacher) { takeTeacher(teacher); });
    onEmptyPick(DataGrid1, reportNoTeachers);
    focusChain({cmbJudul, cmdCetak});
    onClick(cmdCetak, [this] { printList(); });
    onClick(cmdExit, [this] { close(); });
}

void frmCetakKelas::DG1()
{
    DataGrid1->offer(allTeachers(db()));
}

void frmCetakKelas::reloadTeachers()
{
    std::vector<Teacher> teachers = allTeachers(db());
    // With no teachers the warning is shown and the grid keeps what it had.
    if (teachers.empty())
        return reportNoTeachers();
    DataGrid1->offer(std::move(teachers));
}

void frmCetakKelas::takeTypedTeacher()
{
    // The search runs over the grid's entries, so the teachers are loaded before it.
    DG1();
    const std::optional<Teacher> teacher = DataGrid1->firstBeginningWith(txtWaliKelas->text());
    if (!teacher)
        return showError("Data Guru belum tercantum dalam database!");
    takeTeacher(*teacher);
}

void frmCetakKelas::takeTeacher(const Teacher& teacher)
{
    // The box holds the name alone, so the NIP that belongs to it has to be kept separately for
    // printing.
    m_NIP = teacher.NIP;
    txtWaliKelas->setText(teacher.NamaGuru);
    DataGrid1->hide();
    focusOn(cmbJudul);
}

void frmCetakKelas::printList()
{
    // The students are read only now, from the class and group in the boxes at this moment; the
    // teacher's name is likewise taken as it stands in its box, next to the NIP kept by
    // takeTeacher.
    print(CetakDaftarKelas({.Namsek = schoolRecord().Namsek,
                            .title = cmbJudul->text(),
                            .Kelas = cmbKelas->text(),
                            .Pararel = cmbPararel->text(),
                            .date = openingDate(),
                            .homeroomTeacher = {m_NIP, txtWaliKelas->text()},
                            .students = studentsOfGroup(db(), cmbKelas->text(), cmbPararel->text())}));
}

} // namespace sorandi::registers
