#pragma once

#include "access/password_dialog.h"

namespace sorandi::access {

/// Records the first administrator.
class frmGetPassAdmin : public PasswordDialog {
public:
    frmGetPassAdmin(Database& db, const QString& NIP);

private:
    void store();

    TextBox* txtPassword = passwordBox(this, "txtPassword");
    Button* cmdOK = new Button(this, "cmdOK", "&Go");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Cancel");
};

/// Changes the administrator's password, and passes the role to the holder of `NIP`. It allows one attempt.
class frmChgPassAdmin : public PasswordDialog {
public:
    frmChgPassAdmin(Database& db, const QString& NIP);

private:
    void change();

    TextBox* txtOldPassword = passwordBox(this, "txtOldPassword");
    TextBox* txtNewPassword = passwordBox(this, "txtNewPassword");
    Button* cmdOK = new Button(this, "cmdOK", "Password &Ganti");
    Button* cmdCancel = new Button(this, "cmdCancel", "Password &Tetap");
};

} // namespace sorandi::access
