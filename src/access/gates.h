#pragma once

#include "access/password_dialog.h"
#include "access/passwords.h"

// The modal windows that decide whether the user may go on. A gate is made for one asking:
//
//     if (!passSubjectGate(db(), test.KodeMP))
//         return;

namespace sorandi::access {

/// What the three gates share: a code that is only shown, a password box, "Go" and "Cancel".
class Gate : public PasswordDialog {
public:
    /// Shows the gate and returns when the user has been let through, refused, or has given up.
    bool LoginSucceeded() { return showModal(); }

    /// What the user is told on "Cancel".
    QString strMsg;

protected:
    struct Texts {
        QString name;
        QString caption;
        QString codeLabel;
        QString codeBox;
        QString cancelled;
        /// Stands above the boxes; a gate without one tells the password's length instead.
        QString note;
    };

    Gate(Database& db, const Texts& texts);

    /// Runs on "Go" with a password that is not blank.
    virtual void check(const QString& typed) = 0;
    void askAgain(const QString& message);
    /// For the gates that find their user by the password alone.
    void admit(const Login& login, const QString& wrongCase);

private:
    TextBox* txtPassword = passwordBox(this, "txtPassword");
    Button* cmdOK = new Button(this, "cmdOK", "Go");
    Button* cmdCancel = new Button(this, "cmdCancel", "Cancel");
};

/// Asks for the password of one subject duty.
class frmPwdGet : public Gate {
public:
    frmPwdGet(Database& db, const QString& KodeMP);

private:
    void check(const QString& typed) override;
};

/// Accepts the password of any homeroom teacher, counsellor or member of staff.
class frmPwdBKGet : public Gate {
public:
    explicit frmPwdBKGet(Database& db);

private:
    void check(const QString& typed) override;
};

/// Asks for the administrator's password.
class frmPwdAdmin : public Gate {
public:
    explicit frmPwdAdmin(Database& db);

private:
    void opened() override;
    void check(const QString& typed) override;
};

/// `strMsg`, when given, replaces the gate's own text for "Cancel". A duty without a password is first given one, in
/// `frmPwdSet`, and then opens; closing that window without one is told as a "Cancel" is.
bool passSubjectGate(Database& db, const QString& KodeMP, const QString& strMsg = {});
bool passStaffGate(Database& db);
bool passAdministratorGate(Database& db);

} // namespace sorandi::access
