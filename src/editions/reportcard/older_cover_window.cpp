/*
 * Offers the choice between covers for one student and for a whole class, and prints the covers of
 * a class and group in one run. Enter leads from the class to the group and on to the print
 * button, which turns each prepared set into a document of its own. The pictures of a set pass
 * through the window's boxes on their way to the document, so the window shows what is printed.
 */
#include "editions/reportcard/older_cover_window.h"

#include "editions/reportcard/older_cover.h"
#include "editions/reportcard/older_cover_print.h"
#include "platform/clock.h"
#include "printing/pictures.h"

namespace sorandi::editions {

frmPilihanCetakSampul::frmPilihanCetakSampul(Context& context) : ChildWindow(context, "Mencetak Sampul Rapor")
{
    setBody(Column{
        Group{"Pilihan Cetak Sampul Rapor", Column{optPerorangan, optRombongan}},
        ButtonBar{cmdExit},
    });
    optPerorangan->setChecked(true);
    // The parameter `context` hides the member function of that name here, hence `this->`. This
    // choice closes the window behind it, while the class choice leaves it open.
    onEnter(optPerorangan, [this] {
        this->context().openWindow("frmSampul");
        close();
    });
    onEnter(optRombongan, [this] { this->context().openWindow("frmSampulKelas"); });
    onClick(cmdExit, [this] { close(); });
}

frmSampulKelas::frmSampulKelas(Context& context) : ChildWindow(context, "Cetak Sampul Rapor per kelas")
{
    showClock("dd-mmm-yyyy");
    setBody(Column{
        Group{"Cetak Sampul/Cover Rapor per Kelas",
              Row{Form{{"Kelas", cmbKelas}, {"Pararel/RB.", cmbPararel}}, imgLogo, photo}},
        ButtonBar{cmdCetak, cmdExit},
    });
    onEnter(cmbKelas, [this] { offerGroups(db(), cmbKelas, cmbPararel); });
    // The school number's digits are summed afresh whenever a number is composed, so the group needs no step of
    // its own.
    onEnter(cmbPararel, [this] { focusOn(cmdCetak); });
    onClick(cmdCetak, [this] { printGroup(); });
    onClick(cmdExit, [this] { close(); });
}

void frmSampulKelas::opened()
{
    repairGuardians(db());
    imgLogo->setImage(loadPicture(FolderDatabase(), "LogoZUL"));
}

void frmSampulKelas::printGroup()
{
    // The folder of pictures is read once for the group, and each picture loaded once for the window and the print.
    const PictureListing pictures(FolderDatabase());
    const QImage logo = loadPicture(pictures, "LogoZUL");
    for (const CoverSet& set : prepareCoverSets(db(), cmbKelas->text(), cmbPararel->text())) {
        // A student without an identity is reported and passed over, so the rest of the group is
        // still printed.
        if (!set.identity) {
            showWarning("Data Induk Siswa tidak dapat dicetak, karena Data Orangtua belum tercatat!");
            continue;
        }
        // The number serves as the picture's name, so blanks around it are cut off before the
        // lookup.
        print(CetakSampul(*set.identity, showPictures({logo, loadPicture(pictures, set.NIS.trimmed())}), today()));
    }
}

CoverSetPictures frmSampulKelas::showPictures(CoverSetPictures pictures)
{
    imgLogo->setImage(pictures.logo);
    photo->showPhoto(pictures.photo);
    return pictures;
}

std::vector<Student> frmSampulKelas::CariSiswa(const QString& name)
{
    std::vector<Student> found = studentsOfGroupNamed(db(), cmbKelas->text(), cmbPararel->text(), name);
    // A single blank counts as no search text, so an empty result for it brings no warning.
    if (found.empty() && name != " ")
        showWarning("Data Siswa dimaksud tidak ditemukan...");
    return found;
}

void frmSampulKelas::pickByName(const QString& name)
{
    const std::optional<QString> NIS = studentNamed(db(), name);
    if (!NIS)
        return showWarning("Data Tes masih kosong...!", "Peringatan");
    TampilkanData(*NIS);
}

void frmSampulKelas::TampilkanData(const QString& NIS)
{
    const PictureListing pictures(FolderDatabase());
    showPictures({loadPicture(pictures, "LogoZUL"), loadPicture(pictures, NIS.trimmed())});
    openAndFocus(cmdCetak);
}

} // namespace sorandi::editions
