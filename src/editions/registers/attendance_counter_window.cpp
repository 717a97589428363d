/*
 * Records an absence by raising one counter of a student. The class and semester boxes name the
 * counter table, the typed name narrows the list of students, and a pick opens the date and the
 * kind. Saving passes the table, the student's NIS and the kind to countAbsence, then empties the
 * form for the next student.
 */
#include "editions/registers/attendance_counter_window.h"

#include "editions/registers/attendance_counters.h"
#include "platform/clock.h"

namespace sorandi::editions {

frmAbsensi::frmAbsensi(Context& context)
    : StudentPickerWindow(context, {.caption = "Kehadiran Siswa",
                                    // The counters follow under their own names.
                                    .listColumns = {{"NO.INDUK", 12, &Student::NIS},
                                                    {"NAMA SISWA", 30, &Student::Namalengkap},
                                                    {"sakit", 6},
                                                    {"alpa", 6},
                                                    {"ijin", 6}},
                                    .semesters = semesterCodes(),
                                    .nameLabel = "Nama",
                                    .numberLabel = "No.Induk"})
{
    showClock("dd-mmm-yyyy");
    std::vector<Form::Line> lines = pickerLines();
    lines.push_back({"Tanggal Absen", DTPicker1});
    lines.push_back({"Jenis Absen", cmbJenis});
    layOut(Group{"Pengisian Absensi Siswa (hanya untuk yang absen saja)", Form(lines)}, DataGrid1, cmdSave, cmdExit);
    DTPicker1->setDate(today());
    tiePickToGroup();
    // The list follows the name as it is typed, so that Enter takes the first student whose name begins so, and
    // nobody when none does.
    onEdit(txtNama, [this] {
        forgetPick();
        offerStudents();
    });
    onKey(DataGrid1, Qt::Key_Escape, [this] {
        DataGrid1->hide();
        focusOn(txtNama);
    });
    onEnter(DTPicker1, [this] {
        cmbJenis->setEnabled(true);
        focusOn(cmbJenis);
    });
    onEnter(cmbJenis, [this] { focusOn(cmdSave); });
    onClick(cmdSave, [this] { save(); });
    onClick(cmdExit, [this] { close(); });
}

// Worked out from the boxes at each use, so the list and the save both go by the class and
// semester shown at that moment.
std::optional<QString> frmAbsensi::table() const
{
    return counterTable(cmbKelas->text(), cmbSemester->text());
}

void frmAbsensi::offerStudents()
{
    const auto counters = table();
    std::vector<Student> students;
    std::vector<QStringList> counts;
    // Asking for the rows also adds those still missing, so offering the list can write to the
    // database. Without a table the list is passed on empty.
    if (counters)
        for (const CounterRow& row : counterRows(db(), *counters, cmbKelas->text(), cmbPararel->text(), txtNama->text())) {
            students.push_back(row.student);
            // The order must be that of the list's counter columns: sakit, alpa, ijin. An entry
            // belongs to the student at the same position in the other vector.
            counts.push_back({row.sakit.text(), row.alpa.text(), row.ijin.text()});
        }
    DG1(std::move(students), counts);
}

// Date and kind are opened once there is a student to count for.
void frmAbsensi::studentPicked(PickedIn)
{
    setAllEnabled({DTPicker1, cmbJenis}, true);
    focusOn(DTPicker1);
}

void frmAbsensi::save()
{
    const auto counters = table();
    // Without a picked student or a valid table the form stays as it is, with nothing counted or
    // cleared.
    if (!student() || !counters)
        return;
    countAbsence(db(), *counters, student()->NIS, cmbJenis->text());
    KosongkanData();
}

void frmAbsensi::KosongkanData()
{
    dropPick();
    // The date is not among the cleared boxes and carries over to the next entry.
    clearAll({cmbKelas, cmbPararel, cmbSemester, cmbJenis});
    focusOn(cmbKelas);
}

} // namespace sorandi::editions
