#pragma once

#include "domain/semester.h"
#include "platform/clock.h"
#include "widgets/child_window.h"
#include "widgets/pickers.h"

namespace sorandi::ledger {

/// Prints the marks of one parallel group in all subjects, and brings the class's targets up to date on the way.
class frmLegger : public ChildWindow {
public:
    explicit frmLegger(Context& context);

private:
    void opened() override;
    void DG1();
    void withdrawTeacher();
    void confirmTypedName();
    void takeTeacher(const Teacher& teacher);
    void printLedger();

    const QDate m_today = today();
    Teacher m_homeroomTeacher;

    Picker* cmbKelas = classPicker(this);
    Picker* cmbPararel = groupPicker(this);
    Picker* cmbSemester = new Picker(this, "cmbSemester", semesterLabels(), {.width = 16});
    TextBox* txtNamaWali = new TextBox(this, "txtNamaWali", {.width = 36});
    TeacherGrid* DataGrid1 = new TeacherGrid(this, "DataGrid1", "DAFTAR NAMA GURU", "NIP.", "Nama Guru");
    Button* cmdCetak = new Button(this, "cmdCetak", "Cetak");
    Button* cmdKeluar = new Button(this, "cmdKeluar", "&Exit");
};

} // namespace sorandi::ledger
