#pragma once

#include "students/coding/coding.h"
#include "widgets/child_window.h"
#include "widgets/pickers.h"

namespace sorandi::students {

/// Numbers one student who has joined a group after its coding, without renumbering anybody else.
class frmSiswaBaru : public ChildWindow {
public:
    explicit frmSiswaBaru(Context& context);

private:
    void countGroup();
    void proposeNumber();
    /// A number is good only for the class, group and student for which it was made.
    void withdrawNumber();
    void save();

    std::optional<Numbering> m_proposal;

    Picker* cmbKelas = classPicker(this);
    Picker* cmbPararel = groupPicker(this);
    TextBox* txtJumlahSiswa = new TextBox(this, "txtJumlahSiswa", {.width = 5});
    TextBox* txtNIS = new TextBox(this, "txtNIS", {.width = 16});
    TextBox* txtNama = new TextBox(this, "txtNama", {.width = 31});
    TextBox* txtNomorTes = new TextBox(this, "txtNomorTes", {.width = 16});
    Button* cmdRekam = new Button(this, "cmdRekam", "&Save");
    Button* cmdExit = new Button(this, "cmdExit", "&Exit");
};

} // namespace sorandi::students
