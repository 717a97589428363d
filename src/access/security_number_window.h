/*
 * Declares a window that works from one reading of the school's record, used for the NDS on show,
 * the numbers and the printed list.
 */
#pragma once

#include "domain/school_record.h"
#include "widgets/child_window.h"
#include "widgets/pickers.h"

namespace sorandi::access {

/// Gives the students of a parallel group their security numbers, and prints them.
class frmSecurity : public ChildWindow {
public:
    explicit frmSecurity(Context& context);

private:
    void opened() override;
    Item warnings();
    void printList();

    // The base class is built before the members, so db() can be used here. Later changes to the
    // record do not reach an open window.
    const SchoolRecord m_school = readSchoolRecord(db());
    Picker* cmbKelas = classPicker(this);
    Picker* cmbPararel = groupPicker(this);
    TextBox* txtNDS = new TextBox(this, "txtNDS", {.width = 16});
    Panel* Picture1 = new Panel(this, "Picture1", "SUDAH BENARKAH NDS.  Sekolah Anda? ");
    Button* cmdCetak = new Button(this, "cmdCetak", "Cetak");
    Button* cmdExit = new Button(this, "cmdExit", "&Exit/&Batal");
};

} // namespace sorandi::access
