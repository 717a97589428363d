#include "editions/registers/password_list_window.h"

#include "access/password_dialog.h"
#include "access/passwords.h"
#include "editions/registers/password_list_print.h"
#include "platform/clock.h"

namespace sorandi::editions {

frmCetPassword::frmCetPassword(Context& context)
    : ChildWindow(context, "Cetak Password"), txtPassword(access::passwordBox(this, "txtPassword"))
{
    setBody(Column{
        Group{"Daftar Password", Form{{"Admin NIP", txtNIP}, {"Admin Nama", txtNama}, {"Admin Password", txtPassword}}},
        ButtonBar{cmdCetak, cmdExit},
    });
    setAllLocked({txtNIP, txtNama}, true);

    onEnter(txtPassword, [this] { focusOn(cmdCetak); });
    onClick(cmdCetak, [this] { CetakPasswordGuruMP(); });
    onClick(cmdExit, [this] { Keluar(); });
}

void frmCetPassword::opened()
{
    access::showAdministrator(context(), txtNIP, txtNama, txtPassword, "Admin belum diset", [this] { close(); });
}

void frmCetPassword::CetakPasswordGuruMP()
{
    // `Pwd` holds hashes: the password is checked as every gate checks it.
    if (access::checkAdministratorPassword(db(), txtPassword->text()).check != access::PasswordCheck::Accepted) {
        showWarning("Hanya Admin yang boleh mencetak password", "Error");
        return Keluar();
    }
    print(editions::CetakPasswordGuruMP(access::dutyPasswords(db(), access::DutyKind::Subject), today()));
}

} // namespace sorandi::editions
