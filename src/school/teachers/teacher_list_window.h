#pragma once

#include "widgets/child_window.h"

namespace sorandi::school {

/// Prints the list of the teachers or of the staff.
class frmCetakGuru : public ChildWindow {
public:
    explicit frmCetakGuru(Context& context);

private:
    void printList();

    Picker* cmbData = new Picker(this, "cmbData", {}, {.width = 40});
    Picker* cmbJudul = new Picker(this, "cmbJudul", {}, {.width = 40});
    TextBox* txtKolom = new TextBox(this, "txtKolom", {.limit = 12, .upper = true, .width = 16});
    Button* cmdCetak = new Button(this, "cmdCetak", "Cetak");
    Button* cmdExit = new Button(this, "cmdExit", "&Exit");
};

} // namespace sorandi::school
