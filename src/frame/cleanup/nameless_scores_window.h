/*
 * Declares a window whose pickers narrow the choice from subject to test and class before its
 * delete button acts on them.
 */
#pragma once

#include "widgets/child_window.h"
#include "widgets/pickers.h"

namespace sorandi::frame {

/// Deletes the scores of one test that belong to no student.
class frmKosongkan : public ChildWindow {
public:
    explicit frmKosongkan(Context& context);

private:
    Item explanation();
    // Fills cmbKodeTes from the subject in cmbMapel, or warns if it has no tests.
    void offerTests();
    void remove();

    Picker* cmbMapel = new Picker(this, "cmbMapel", {}, {.width = 36});
    Picker* cmbKodeTes = new Picker(this, "cmbKodeTes");
    Picker* cmbKelas = classPicker(this);
    Button* cmdHapus = new Button(this, "cmdHapus", "&Hapus");
    Button* cmdKeluar = new Button(this, "cmdKeluar", "&Exit");
    PictureBox* picture = new PictureBox(this, "picture", {96, 96});
};

} // namespace sorandi::frame
