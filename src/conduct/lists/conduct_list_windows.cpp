/*
 * Lets the user pick a student, shows that student's records of a semester and prints them. A pick
 * makes the derived window read the records into its own member and show them with DG2(). Printing
 * builds a heading from the controls and passes it to document(), which uses that same member, so
 * the paper holds what was read at the pick and nothing is queried again.
 */
#include "conduct/lists/conduct_list_windows.h"

#include "conduct/attendance/attendance_window.h"
#include "conduct/behaviour/behaviour_window.h"
#include "domain/school_record.h"

namespace sorandi::conduct {

ConductListWindow::ConductListWindow(Context& context, const QString& caption, const QString& frameTitle,
                                     std::vector<Grid::Column> recordColumns)
    : StudentPickerWindow(context, {.caption = caption})
{
    showClock("dd-mmm-yyyy");
    DataGrid2->setColumns(std::move(recordColumns));
    DataGrid2->fixColumnWidths();
    DataGrid2->hide();
    layOut(Group{frameTitle, Form(pickerLines({{"Wali Kelas", cmbWaliKelas}, {"NIP", txtNIP}}))},
           Column{DataGrid1, DataGrid2}, cmdCetak, cmdKeluar);

    tiePickToGroup();
    // tiePickToGroup() covers class and group only. The records also depend on the semester, so
    // editing it must drop the pick too.
    onEdit(cmbSemester, [this] { dropPick(); });
    onEnter(cmbSemester, [this] {
        cmbWaliKelas->offerTeachers(db());
        focusOn(cmbWaliKelas);
    });
    onEdit(cmbWaliKelas, [this] { showTeacherNumber(); });
    onEnter(cmbWaliKelas, [this] {
        showTeacherNumber();
        focusOn(txtNama);
    });
    focusChain({txtNIP, txtNama});
    onKey(DataGrid1, Qt::Key_Escape, [this] {
        DataGrid1->hide();
        focusOn(txtNama);
    });
    onClick(cmdCetak, [this] { printList(); });
    onClick(cmdKeluar, [this] { close(); });
}

void ConductListWindow::dropPick()
{
    // Without a pick printList() does nothing, so the records of the dropped student must not stay
    // in view either.
    StudentPickerWindow::dropPick();
    DataGrid2->hide();
}

void ConductListWindow::DG2(const QString& caption, std::vector<Grid::Entry> records)
{
    DataGrid2->setCaption(caption + "  - (" + txtNama->text() + ")");
    DataGrid2->setEntries(std::move(records));
    DataGrid2->show();
}

void ConductListWindow::studentPicked(PickedIn where)
{
    // The base class stores the student before it calls this, so value() cannot fail here.
    TampilkanData(student().value());
    if (where == PickedIn::NameBox)
        focusOn(cmdCetak);
}

void ConductListWindow::showTeacherNumber()
{
    // A name that matches no teacher replaces the number with that of a default Teacher, so the
    // previous teacher's number does not linger.
    txtNIP->setText(cmbWaliKelas->teacher(db()).value_or(Teacher()).NIP);
}

void ConductListWindow::printList()
{
    if (!student())
        return;
    // Name and number of the teacher are taken as they stand in the boxes, without another lookup.
    // The date was fixed when the window was created.
    print(document({.Namsek = readSchoolRecord(db()).Namsek,
                    .student = *student(),
                    .semester = cmbSemester->text(),
                    .homeroomTeacher = {txtNIP->text(), cmbWaliKelas->text()},
                    .date = m_signingDate}),
          student()->NIS + " " + cmbSemester->text());
}

frmCetakAbsensi::frmCetakAbsensi(Context& context)
    : ConductListWindow(context, "Laporan Absensi Siswa", "Laporan Ketidak Kehadiran Siswa",
                        {Grid::centred("  Tanggal", 11), {"Absen", 8}, {"Keterangan", 30}})
{
}

void frmCetakAbsensi::TampilkanData(const Student& student)
{
    m_absences = currentAbsences(db(), attendanceSemester(cmbSemester->text()), student);
    DG2("Catatan Absensi Siswa", absenceEntries(m_absences));
}

frmCetakPerilaku::frmCetakPerilaku(Context& context)
    : ConductListWindow(context, "Cetak Laporan Perilaku Siswa", "Laporan Perilaku Siswa",
                        {Grid::centred("  Tanggal", 11), {"Catatan Perilaku", 48}, {"Tindak Lanjut", 48}})
{
    onAnyKey(cmbKelas, [this] { KosongkanData(); });
}

void frmCetakPerilaku::TampilkanData(const Student& student)
{
    m_incidents = incidentsOfSemester(db(), cmbSemester->text(), student);
    DG2("Daftar Catatan Perilaku Siswa", incidentEntries(m_incidents));
}

void frmCetakPerilaku::KosongkanData()
{
    // The group and semester were chosen for the old class, so a key in the class box empties them
    // along with the pick.
    dropPick();
    clearAll({cmbPararel, cmbSemester});
}

} // namespace sorandi::conduct
