/*
 * Shows the present administrator and leads the user from a choice of teacher to the password
 * dialog. Focus in the NIP box fills and shows the list, a pick copies the teacher into the boxes
 * and reveals the password button, and that button opens the dialog for a first or a changed
 * password. The button's caption is the state that decides between the two dialogs.
 */
#include "access/administrator_window.h"

#include "access/administrator_dialogs.h"
#include "access/passwords.h"
#include "widgets/pickers.h"

namespace sorandi::access {
namespace {

// Shown while no administrator is recorded, and compared with the button's text in askPassword.
// Both uses must share this constant, or the wrong dialog would open.
const QString firstPasswordCaption = "Masukkan Password";

} // namespace

frmAdmin::frmAdmin(Context& context) : ChildWindow(context, "Set-Up Administrator")
{
    setBody(Column{
        Group{{},
              Column{
                  new Label(this, "lblNote",
                            "Hanya yang berwenang yang memiliki Authorisasi untuk menggunakan modul ini!",
                            Label::Style::Warning),
                  lblKeterangan,
                  Form{{"NIP.", txtNIP}, {"Nama lengkap", txtNama}},
                  // Enter in the NIP box does nothing: the teacher is picked in the list.
                  new Label(this, "lblPetunjuk",
                            "Dari NIP, tekan Tab dua kali ke daftar guru, sorot gurunya dengan panah, lalu tekan Enter.",
                            Label::Style::Hint),
              }},
        DataGrid1,
        ButtonBar{cmdPassword, cmdExit},
    });
    DataGrid1->fixColumnWidths();
    // The button stays hidden until pick() runs, so it cannot be clicked before a teacher has been
    // chosen.
    setAllVisible({DataGrid1, cmdPassword}, false);

    onFocus(txtNIP, [this] { DG1(); });
    onPick(DataGrid1, [this](const QString& NIP) { pick(NIP); });
    onClick(cmdPassword, [this] { askPassword(); });
    onClick(cmdExit, [this] { close(); });
    TampilkanAdmin();
}

void frmAdmin::TampilkanAdmin()
{
    if (const auto teacher = administrator(db())) {
        txtNIP->setText(teacher->NIP);
        txtNama->setText(teacher->NamaGuru);
    } else {
        lblKeterangan->setText("Belum ada yang bertugas sebagai ADMIN.");
    }
    captionPasswordButton();
}

void frmAdmin::captionPasswordButton()
{
    // An administrator who has left the register is not shown, but still holds the role and can pass it on.
    cmdPassword->setText(administratorNIP(db()) ? "Ubah Password" : firstPasswordCaption);
}

void frmAdmin::DG1()
{
    DataGrid1->setEntries(gridEntries(allTeachers(db())));
    DataGrid1->show();
}

void frmAdmin::pick(const QString& NIP)
{
    txtNIP->setText(NIP);
    // A NIP that is not found leaves the name box empty.
    txtNama->setText(findTeacher(db(), NIP).value_or(Teacher{}).NamaGuru);
    cmdExit->setText("Batal");
    cmdPassword->show();
    focusOn(cmdPassword);
}

void frmAdmin::askPassword()
{
    DataGrid1->hide();
    if (cmdPassword->text() == firstPasswordCaption)
        frmGetPassAdmin(db(), txtNIP->text()).showModal();
    else
        frmChgPassAdmin(db(), txtNIP->text()).showModal();
    // Read anew from the database, since the dialog may just have recorded the first
    // administrator; the next click must then open the change dialog.
    captionPasswordButton();
    cmdExit->setText("Exit");
    focusOn(cmdExit);
}

} // namespace sorandi::access
