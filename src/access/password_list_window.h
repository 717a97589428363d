#pragma once

#include "access/duty_passwords.h"
#include "access/password_dialog.h"
#include "widgets/child_window.h"

namespace sorandi::access {

/// Prints the duties' passwords, for the administrator alone: a wrong password closes the window.
class frmCetPass : public ChildWindow {
public:
    explicit frmCetPass(Context& context);

private:
    void opened() override;
    void printList(DutyKind kind);

    TextBox* txtNIP = new TextBox(this, "txtNIP", {.width = 12});
    TextBox* txtNama = new TextBox(this, "txtNama", {.width = 36});
    TextBox* txtPassword = passwordBox(this, "txtPassword");
    Panel* FraCetak = new Panel(this, "FraCetak");
    Button* cmdCetak = new Button(this, "cmdCetak", "Cetak Pass Guru &MP");
    Button* cmdCetakBK = new Button(this, "cmdCetakBK", "Cetak Pass Guru &BK");
    Button* cmdExit = new Button(this, "cmdExit", "&Exit");
};

} // namespace sorandi::access
