/*
 * Two modal dialogs record the administrator, one for the first and one for a change of password
 * or holder. Both keep the chosen teacher's NIP in the disabled code box and read it from there
 * when the user confirms. The database functions decide the outcome, and the dialogs turn it into
 * a message and a modal result.
 */
#include "access/administrator_dialogs.h"

#include "access/passwords.h"

namespace sorandi::access {

frmGetPassAdmin::frmGetPassAdmin(Database& db, const QString& NIP)
    : PasswordDialog(db, "frmGetPassAdmin", "Isi Password Administrator", "txtKodeMP", NIP)
{
    setBody(Column{Form{{"NIP", m_code}, {"Password:", txtPassword}}, Buttons{cmdOK, cmdCancel}});
    setKeyButtons(cmdOK, cmdCancel);
    onClick(cmdOK, [this] { store(); });
    onClick(cmdCancel, [this] { reject(); });
}

void frmGetPassAdmin::store()
{
    // A blank password keeps the dialog open for another try; past this check, either result
    // closes it.
    if (refusedAsBlank(txtPassword))
        return;
    if (storeFirstAdministrator(m_db, m_code->text(), txtPassword->text()))
        return accept();
    showMessage("sudah ada Admin, Anda tidak bisa mengeset lagi");
    reject();
}

frmChgPassAdmin::frmChgPassAdmin(Database& db, const QString& NIP)
    : PasswordDialog(db, "frmChgPassAdmin", "Mengganti Password ADMINISTRATOR", "txtNIP", NIP)
{
    setBody(Column{
        Form{{"NIP", m_code}, {"Old Password:", txtOldPassword}, {"New Password", txtNewPassword}},
        Buttons{cmdOK, cmdCancel},
    });
    setKeyButtons(cmdOK, cmdCancel);
    onClick(cmdOK, [this] { change(); });
    onClick(cmdCancel, [this] { reject(); });
}

void frmChgPassAdmin::change()
{
    if (refusedAsBlank(txtNewPassword))
        return;
    // The NIP is that of the teacher who is to hold the role, which may differ from the one
    // recorded now.
    const PasswordChange outcome =
        changeAdministrator(m_db, m_code->text(), txtOldPassword->text(), txtNewPassword->text());
    if (outcome == PasswordChange::Changed)
        return accept();
    showError(outcome == PasswordChange::NothingToChange ? "Tidak ada data admin" : "Password lama tidak valid",
              "Error");
    reject();
}

} // namespace sorandi::access
