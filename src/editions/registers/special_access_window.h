#pragma once

#include "widgets/child_window.h"

namespace sorandi::editions {

/// Which register window a special-access window guards, and how it words its warning.
enum class GuardedRegister {
    Personal,      ///< `frmPasswordSiswa`: the personal data and address pages.
    Details,       ///< `frmPasswordSiswa2`: health, schooling and the further pages.
    Coding,        ///< `frmPasswordSiswaID`: the yearly class coding.
    StudentParents, ///< `frmPasswordSiswaOrtu`: the parents and guardians.
    Parents,       ///< `frmPasswordOrtu`: the parents and guardians again, in the first wording.
};

/// Opens one register window to the administrator alone. A wrong password closes it; a right one hides it and opens
/// the register, so that it is found again as it was, with an empty password box.
class AdministratorAccess : public ChildWindow {
public:
    AdministratorAccess(Context& context, GuardedRegister guarded);

    /// Shows the administrator's NIP and name, as the window does when it opens. Without an administrator it says so,
    /// then blocks the password and opens the administrator's set-up beside it. No step of the window calls it again.
    void TampilkanAdmin();

private:
    void opened() override;
    void enter();

    GuardedRegister m_guarded;
    Label* lblPeringatan;
    TextBox* txtNIP = new TextBox(this, "txtNIP", {.width = 14});
    TextBox* txtNama = new TextBox(this, "txtNama", {.width = 30});
    TextBox* txtPassword;
    Button* cmdMasuk = new Button(this, "cmdMasuk", "&Masuk");
    Button* cmdExit = new Button(this, "cmdExit", "&Keluar");
};

} // namespace sorandi::editions
