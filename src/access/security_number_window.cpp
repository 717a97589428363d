/*
 * Shows the school's NDS for a last look, then numbers and prints the chosen group. As long as no
 * student has a number, opening the window also brings up the warnings and a message about the
 * NDS. Printing is the step that assigns: assignSecurityNumbers() stores the missing numbers and
 * returns the group for the list.
 */
#include "access/security_number_window.h"

#include "access/access_lists_print.h"
#include "platform/clock.h"

namespace sorandi::access {
namespace {

void PesanCekNDS()
{
    showError("Untuk mencetak Security Number Siswa (Nomor Pengaman Siswa) yang akan tertera dalam pencetakan Rapor, "
              "Anda harus yakin terlebih dahulu bahwa NDS. Sekolah Anda (12 digit) sudah BENAR!!!",
              "Check NDS");
}

} // namespace

frmSecurity::frmSecurity(Context& context) : ChildWindow(context, "Mencetak Nomor Pengaman Siswa (Security Number)")
{
    showClock();
    setBody(Column{
        Group{"Daftar No.Pengaman Siwa (Security Number)",
              Form{{"Kelas", cmbKelas}, {"Rombongan", cmbPararel}, {"NDS. Sekolah", txtNDS}}},
        Picture1->containing(warnings()),
        ButtonBar{cmdCetak, cmdExit},
    });
    txtNDS->setText(m_school.NDS);
    // Shown for checking only; the warnings send the user to the school's set-up to correct it.
    txtNDS->setLocked(true);

    onEnter(cmbKelas, [this] { offerGroups(db(), cmbKelas, cmbPararel); });
    focusChain({cmbPararel, cmdCetak});
    onClick(cmdCetak, [this] { printList(); });
    onClick(cmdExit, [this] { close(); });
}

Item frmSecurity::warnings()
{
    const auto warning = [this](const QString& text) { return new Label(this, {}, text, Label::Style::Warning); };
    return Column{
        warning("Jika belum, Anda harus membetulkan terlebih dahulu NDS. Sekolah Anda !!. Kembalilah ke Set Up Data "
                "Sekolah pada menu Administrasi."),
        warning("Security Number Siswa tidak dapat diubah, dan akan berlaku selamanya."),
        warning("NDS Sekolah, berisi rangkaian angka-angka yang seluruhnya terdiri dari 12 digit!"),
    };
}

void frmSecurity::opened()
{
    // One numbered student in any class is enough to drop the warnings.
    if (anyStudentIsNumbered(db()))
        Picture1->hide();
    else
        PesanCekNDS();
}

void frmSecurity::printList()
{
    const QString Kelas = cmbKelas->text();
    const QString Pararel = cmbPararel->text();
    // The numbers are assigned while this argument is built, so they are stored before print() is
    // called and remain even if nothing reaches paper.
    print(CetakDaftarNomorPengaman({.school = m_school,
                                    .Kelas = Kelas,
                                    .Pararel = Pararel,
                                    .date = today(),
                                    .students = assignSecurityNumbers(db(), m_school, Kelas, Pararel)}),
          chosenGroup(Kelas, Pararel));
}

} // namespace sorandi::access
