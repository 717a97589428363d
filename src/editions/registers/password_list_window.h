#pragma once

#include "widgets/child_window.h"

namespace sorandi::editions {

/// The earlier list of the subject teachers' passwords, for the administrator alone: a wrong password closes it.
class frmCetPassword : public ChildWindow {
public:
    explicit frmCetPassword(Context& context);

private:
    void opened() override;
    void CetakPasswordGuruMP();
    void Keluar() { close(); }

    TextBox* txtNIP = new TextBox(this, "txtNIP", {.width = 14});
    TextBox* txtNama = new TextBox(this, "txtNama", {.width = 30});
    TextBox* txtPassword;
    Button* cmdCetak = new Button(this, "cmdCetak", "&Cetak");
    Button* cmdExit = new Button(this, "cmdExit", "&Exit");
};

} // namespace sorandi::editions
