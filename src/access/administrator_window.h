#pragma once

#include "widgets/child_window.h"

namespace sorandi::access {

/// Shows who the administrator is, and lets a teacher of the register be made the first or the next one.
class frmAdmin : public ChildWindow {
public:
    explicit frmAdmin(Context& context);

private:
    void TampilkanAdmin();
    void captionPasswordButton();
    void DG1();
    void pick(const QString& NIP);
    void askPassword();

    Label* lblKeterangan = new Label(this, "lblKeterangan", "Yang sekarang menjadi Admin: ", Label::Style::Heading);
    TextBox* txtNIP = new TextBox(this, "txtNIP", {.width = 14});
    TextBox* txtNama = new TextBox(this, "txtNama", {.width = 36});
    Grid* DataGrid1 = new Grid(this, "DataGrid1", "DAFTAR GURU/PEGAWAI", {{"NIP.", 14}, {"NAMA", 36}});
    Button* cmdPassword = new Button(this, "cmdPassword", {});
    Button* cmdExit = new Button(this, "cmdExit", "&Exit");
};

} // namespace sorandi::access
