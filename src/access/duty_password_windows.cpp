/*
 * Modal windows that give a duty its first password or replace the one it has. Two base classes
 * hold the layout and the flow, and the small classes derived from them supply the duty kind, the
 * texts and whether the window may be closed. A first password goes to the Store callback that the
 * caller passes in, while a change goes straight to changeDutyPassword, whose result decides
 * whether the window closes.
 */
#include "access/duty_password_windows.h"

namespace sorandi::access {
namespace {

// Names the box after the database column: a column KodeMP gives "txtKodeMP".
QString codeBoxName(DutyKind kind)
{
    return QString("txt") + dutyCodeSeries(kind).column;
}

QString codeLabel(DutyKind kind)
{
    return QString("Kode ") + dutyCodeSeries(kind).prefix;
}

Label* lengthNote(QWidget* window, const QString& text)
{
    auto* note = new Label(window, "lblNote", text, Label::Style::Warning);
    note->setWordWrap(false);
    return note;
}

} // namespace

SetPasswordDialog::SetPasswordDialog(Database& db, DutyKind kind, const QString& code, Store store, const Texts& texts)
    : PasswordDialog(db, texts.name, texts.caption, codeBoxName(kind), code), m_store(std::move(store))
{
    auto* lblPassword = new Label(this, "lblPassword", "&Password:");
    lblPassword->setBuddy(txtPassword);
    setBody(Column{
        Form{{codeLabel(kind), m_code}, {lblPassword, txtPassword, lengthNote(this, texts.note)}},
        Buttons{cmdOK},
    });
    // There is no cancel button to name here, so leaving without a password depends on setClosable
    // alone.
    setKeyButtons(cmdOK, nullptr);
    onClick(cmdOK, [this] { confirmPassword(); });
}

void SetPasswordDialog::confirmPassword()
{
    if (refusedAsBlank(txtPassword))
        return;
    // When storing fails the window stays open with the typed password, and becomes closable, so
    // that a window made with setClosable(false) cannot trap the user.
    if (runAction(this, [this] { m_store(txtPassword->text()); }))
        accept();
    else
        setClosable(true);
}

frmPwdSet::frmPwdSet(Database& db, const QString& KodeMP, Store store)
    : SetPasswordDialog(db, DutyKind::Subject, KodeMP, std::move(store),
                        {.name = "frmPwdSet", .caption = "Set Password Guru Mata Pelajaran", .note = "Max.6 digit"})
{
}

frmPwdBKSet::frmPwdBKSet(Database& db, const QString& KodeBK, Store store)
    : SetPasswordDialog(db, DutyKind::Staff, KodeBK, std::move(store),
                        {.name = "frmPwdBKSet", .caption = "Set Password Wali Kelas/BK/TU", .note = "Max. 6 digit"})
{
    setClosable(false);
}

// The class declares m_kind before the password boxes because the old password's box reads it
// while being built: limit 0 for a subject duty, passwordLength for a staff duty.
ChangePasswordDialog::ChangePasswordDialog(Database& db, DutyKind kind, const QString& code, const Texts& texts)
    : PasswordDialog(db, texts.name, texts.caption, codeBoxName(kind), code), m_kind(kind), m_notFound(texts.notFound)
{
    setBody(Column{
        Form{
            {codeLabel(kind), m_code},
            {"Old Password:", txtOldPassword},
            {"New Password", txtNewPassword, lengthNote(this, "Max. 6 digit")},
        },
        Buttons{cmdOK, cmdCancel},
    });
    setKeyButtons(cmdOK, cmdCancel);
    onClick(cmdOK, [this] { change(); });
    // Calls done() and not reject(), which does nothing while the window is not closable;
    // frmPwdBKChange is such a window, and its cancel button would be dead.
    onClick(cmdCancel, [this] { done(Rejected); });
}

void ChangePasswordDialog::change()
{
    if (refusedAsBlank(txtNewPassword))
        return;
    switch (changeDutyPassword(m_db, m_kind, m_code->text(), txtOldPassword->text(), txtNewPassword->text())) {
    case PasswordChange::Changed:
        return accept();
    case PasswordChange::NothingToChange:
        showWarning(m_notFound, "Error");
        return done(Rejected);
    // The one outcome that keeps the window open, so the user may try the old password again.
    case PasswordChange::WrongOldPassword:
        showWarning("Password lama salah", "Error");
        return focusOn(txtOldPassword);
    }
}

frmPwdChange::frmPwdChange(Database& db, const QString& KodeMP)
    : ChangePasswordDialog(db, DutyKind::Subject, KodeMP,
                           {.name = "frmPwdChange",
                            .caption = "Ganti Password Guru Mata Pelajaran",
                            .notFound = "Kode Mata Pelajaran tidak ditemukan"})
{
}

frmPwdBKChange::frmPwdBKChange(Database& db, const QString& KodeBK)
    : ChangePasswordDialog(db, DutyKind::Staff, KodeBK,
                           {.name = "frmPwdBKChange",
                            .caption = "Ganti Password Wali Kelas/TU/BK",
                            .notFound = "Kode Bimbingan Konseling tidak ditemukan"})
{
    // Leaves the two buttons as the way out; Escape ends in reject(), which is now ignored.
    setClosable(false);
}

} // namespace sorandi::access
