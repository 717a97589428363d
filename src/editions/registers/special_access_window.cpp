#include "editions/registers/special_access_window.h"

#include "access/password_dialog.h"
#include "access/passwords.h"

namespace sorandi::editions {
namespace {

struct Member {
    const char* caption;
    const char* opens;
    const char* warning;
};

constexpr const char* firstWording =
    "Untuk mencegah kerusakan data, Akses ke dalam data base berada di bawah pengawasan Administrator VKQ.";
constexpr const char* laterWording =
    "Untuk mencegah kerusakan data, maka akses ke dalam data base berada di bawah pengawasan Administrator VKQ.";

/// In the order of GuardedRegister. The misspelt captions are those of the windows.
constexpr Member members[] = {
    {"ADMINISTRATOR SPECIAL ACCESS", "frmInduk1", firstWording},
    {"ADMINISTRATOR SPECIAL ACCESS", "frminduk2", laterWording},
    {"ADMINSTRATOR SPECIAL ACCESS", "frmSetKelas", laterWording},
    {"ADMINISTRATOR SPECIAL ACCESS", "frmAyah", laterWording},
    {"ADMINSITRATOR", "frmAyah", firstWording},
};

const Member& memberOf(GuardedRegister guarded)
{
    return members[static_cast<int>(guarded)];
}

} // namespace

AdministratorAccess::AdministratorAccess(Context& context, GuardedRegister guarded)
    : ChildWindow(context, memberOf(guarded).caption), m_guarded(guarded),
      lblPeringatan(new Label(this, "lblPeringatan", memberOf(guarded).warning, Label::Style::Warning)),
      txtPassword(access::passwordBox(this, "txtPassword"))
{
    showClock();
    setBody(Column{
        Group{"Authority Check",
              Column{lblPeringatan,
                     Form{{"NIP / ID  ADMIN", txtNIP}, {"Nama ADMIN", txtNama}, {"Password ADMIN", txtPassword}},
                     new Label(this, {}, "Masukkan Password ADMIN", Label::Style::Hint)}},
        ButtonBar{cmdMasuk, cmdExit},
    });
    setAllLocked({txtNIP, txtNama}, true);
    setAllEnabled({txtNIP, txtNama}, false);

    onEnter(txtPassword, [this] { focusOn(cmdMasuk); });
    onClick(cmdMasuk, [this] { enter(); });
    onClick(cmdExit, [this] { close(); });
}

void AdministratorAccess::opened()
{
    TampilkanAdmin();
}

void AdministratorAccess::TampilkanAdmin()
{
    access::showAdministrator(context(), txtNIP, txtNama, txtPassword,
                              "Admin belum diSet-Up. Lakukan Set-Up terhadap petugas yang diserahi untuk memegang "
                              "jabatan sebagai ADMINISTRATOR VKQ! ",
                              [this] {
                                  txtPassword->setLocked(true);
                                  cmdMasuk->setEnabled(false);
                              });
}

void AdministratorAccess::enter()
{
    // The stored password is a hash, so it is checked as the live gates check it, and never compared as text.
    if (access::checkAdministratorPassword(db(), txtPassword->text()).check != access::PasswordCheck::Accepted) {
        showWarning("Hanya Admin yang boleh mengakses data base ini. Anda bukan ADMIN, Anda tidak berhak mengakses data "
                    "base siswa ini. Hubungi ADMIN!!",
                    "Error");
        return close();
    }
    txtPassword->clear();
    parentWidget()->hide(); // The window stays, and the main window shows it again when it is asked for by name.
    context().openWindow(memberOf(m_guarded).opens);
}

} // namespace sorandi::editions
