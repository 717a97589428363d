#pragma once

#include "conduct/attendance/attendance.h"
#include "conduct/student_picker_window.h"

namespace sorandi::conduct {

/// Rows of date, kind and note, keyed by the record's id.
std::vector<Grid::Entry> absenceEntries(const std::vector<Absence>& absences);

/// Records the days on which a student was absent, and corrects them in place.
class frmAbsen : public StudentPickerWindow {
public:
    explicit frmAbsen(Context& context);

private:
    void studentPicked(PickedIn where) override;
    void dropPick() override;

    void TampilkanData();
    void KosongkanData();
    void showAbsence(const Absence& absence);
    void showChosenDate();
    void confirmDate();
    void takeDateOf(qint64 id);
    void save();

    /// The semester of the records in the grid; the picker may have been changed since.
    Semester m_listedSemester = Semester::First;

    DatePicker* DTPicker1 = new DatePicker(this, "DTPicker1");
    Label* txtTanggal = new Label(this, "txtTanggal");
    Picker* cmbAbsen = new Picker(this, "cmbAbsen", absenceKinds(), {.width = 12});
    Memo* txtKeterangan = new Memo(this, "txtKeterangan", 3, {.width = 34});
    Label* lblPetunjuk = new Label(this, "lblPetunjuk",
                                   "Kesalahan entry data dapat diedit atau dihapus dengan mendelete secara langsung "
                                   "kolom isian yang salah pada datagrid di bawah ini",
                                   Label::Style::Hint);
    Grid* DataGrid2 = new Grid(this, "DataGrid2", "Daftar Catatan Kehadiran Siswa",
                               {{"Tanggal", 11, true}, {"Absen", 8, true}, {"Keterangan", 30, true}});
    Button* cmdRekam = new Button(this, "cmdRekam", "&Save");
    Button* cmdKeluar = new Button(this, "cmdKeluar", "&Exit");
};

} // namespace sorandi::conduct
