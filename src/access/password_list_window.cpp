/*
 * Lets the administrator print the duties' passwords, after a check of the password typed in the
 * box. When opened, the window has showAdministrator() fill the three boxes and gives it a
 * callback that locks the password box and disables both print buttons. Each of those buttons
 * leads to printList() with its own kind of duty.
 */
#include "access/password_list_window.h"

#include "access/access_lists_print.h"

namespace sorandi::access {

frmCetPass::frmCetPass(Context& context) : ChildWindow(context, "Mencetak Password")
{
    showClock();
    setBody(Column{
        Group{"Mencetak Daftar Pemakaian PASSWORD",
              Form{{"NIP. ADMIN", txtNIP}, {"Nama ADMIN", txtNama}, {"Password ADMIN", txtPassword}}},
        ButtonBar{cmdCetak, FraCetak->containing(cmdCetakBK), cmdExit},
    });
    setAllLocked({txtNIP, txtNama}, true);

    focusChain({txtPassword, cmdCetak});
    onClick(cmdCetak, [this] { printList(DutyKind::Subject); });
    onClick(cmdCetakBK, [this] { printList(DutyKind::Staff); });
    onClick(cmdExit, [this] { close(); });
}

void frmCetPass::opened()
{
    showAdministrator(context(), txtNIP, txtNama, txtPassword,
                      "Admin belum diSet-Up. Lakukan Set-Up terhadap petugas yang diserahi untuk memegang jabatan "
                      "sebagai ADMINISTRATOR VKQ! ",
                      [this] {
                          txtPassword->setLocked(true);
                          setAllEnabled({cmdCetak, cmdCetakBK}, false);
                      });
}

void frmCetPass::printList(DutyKind kind)
{
    // The box is read and checked anew for each print. WrongCase is turned away like Refused, and
    // no duty password is read before this point.
    const Login login = checkAdministratorPassword(db(), txtPassword->text());
    if (login.check != PasswordCheck::Accepted) {
        showWarning("Hanya Admin yang boleh mencetak password!!!. Anda bukan ADMIN! Anda TIDAK BERHAK untuk mengakses "
                    "modul ini!!!",
                    "Password Error");
        return close();
    }
    // Any kind other than Subject gets the BK list.
    const auto list = kind == DutyKind::Subject ? CetakPasswordGuruMP : CetakPasswordGuruBK;
    print(list(dutyPasswords(db(), kind), {login.code, login.name}));
}

} // namespace sorandi::access
