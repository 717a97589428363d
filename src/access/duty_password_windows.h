#pragma once

#include "access/duty_passwords.h"
#include "access/password_dialog.h"

// The modal windows that ask for a duty's first or next password. Each is made for one showing, and showModal() is
// true when it ended with its OK:
//
//     frmPwdChange(db(), KodeMP).showModal();

namespace sorandi::access {

/// Gives a new duty its password.
class SetPasswordDialog : public PasswordDialog {
public:
    /// Writes the password, together with the duty that it guards. After a failure the window stays open.
    using Store = std::function<void(const QString& password)>;

protected:
    struct Texts {
        QString name;
        QString caption;
        QString note;
    };

    SetPasswordDialog(Database& db, DutyKind kind, const QString& code, Store store, const Texts& texts);

private:
    void confirmPassword();

    Store m_store;
    TextBox* txtPassword = passwordBox(this, "txtPassword");
    Button* cmdOK = new Button(this, "cmdOK", "OK");
};

/// May be closed, which gives up what the password was asked for: the new duty, or the passage of its gate.
class frmPwdSet : public SetPasswordDialog {
public:
    frmPwdSet(Database& db, const QString& KodeMP, Store store);
};

/// Can be left without a password only after storing one has failed.
class frmPwdBKSet : public SetPasswordDialog {
public:
    frmPwdBKSet(Database& db, const QString& KodeBK, Store store);
};

/// Replaces a duty's password for whoever knows the old one.
class ChangePasswordDialog : public PasswordDialog {
protected:
    struct Texts {
        QString name;
        QString caption;
        QString notFound;
    };

    ChangePasswordDialog(Database& db, DutyKind kind, const QString& code, const Texts& texts);

private:
    void change();

    DutyKind m_kind;
    QString m_notFound;
    TextBox* txtOldPassword = passwordBox(this, "txtOldPassword", m_kind == DutyKind::Subject ? 0 : passwordLength);
    TextBox* txtNewPassword = passwordBox(this, "txtNewPassword");
    Button* cmdOK = new Button(this, "cmdOK", "Password Ganti");
    Button* cmdCancel = new Button(this, "cmdCancel", "Password Tetap");
};

/// For a subject duty.
class frmPwdChange : public ChangePasswordDialog {
public:
    frmPwdChange(Database& db, const QString& KodeMP);
};

/// For a homeroom, counsellor or staff duty.
class frmPwdBKChange : public ChangePasswordDialog {
public:
    frmPwdBKChange(Database& db, const QString& KodeBK);
};

} // namespace sorandi::access
