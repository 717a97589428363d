#pragma once

#include "registers/print_window.h"
#include "widgets/pickers.h"

namespace sorandi::registers {

/// Prints the students of a parallel group under a title of the user's choice.
class frmCetakKelas : public PrintWindow {
public:
    explicit frmCetakKelas(Context& context);

private:
    void DG1();
    void reloadTeachers();
    void takeTypedTeacher();
    void takeTeacher(const Teacher& teacher);
    void printList();

    Picker* cmbKelas = classPicker(this);
    Picker* cmbPararel = groupPicker(this);
    Picker* cmbSemester = new Picker(this, "cmbSemester", {}, {.width = 16});
    TextBox* txtWaliKelas = new TextBox(this, "txtWaliKelas", {.width = 36});
    TeacherGrid* DataGrid1 = new TeacherGrid(this, "DataGrid1", "DAFTAR NAMA GURU", "NIP", "NAMA GURU");
    Picker* cmbJudul = new Picker(this, "cmbJudul", {"DAFTAR HADIR SISWA"}, {.width = 36});
    Button* cmdCetak = new Button(this, "cmdCetak", "Cetak");
    Button* cmdExit = new Button(this, "cmdExit", "&Exit");

    /// Of the teacher chosen last. It stays while the name is edited, so that titles can be added by hand.
    QString m_NIP;
};

} // namespace sorandi::registers
