/*
 * Guides the user from a subject to one of its tests and a class, then deletes that test's score
 * rows without a name. Entering a subject looks up its test codes, and only a subject that has
 * tests moves the focus on to them. The deletion itself is done by deleteNamelessScores; the
 * window passes it the chosen texts and turns its outcome into a message.
 */
#include "frame/cleanup/nameless_scores_window.h"

#include "domain/subjects.h"
#include "frame/artwork.h"
#include "frame/cleanup/nameless_scores.h"

namespace sorandi::frame {

frmKosongkan::frmKosongkan(Context& context) : ChildWindow(context, "Menghapus Data Nilai Tanpa Nama")
{
    const Form choice{{"Mata Ajaran", cmbMapel}, {"Kode Tes", cmbKodeTes}, {"Kelas", cmbKelas}};
    setBody(Column{
        Group{"Menghapus Nilai Tanpa Nama ", Row{Column{choice, explanation()}, Column{picture}}},
        ButtonBar{cmdHapus, cmdKeluar},
    });
    picture->setImage(emblem(192));
    for (const Subject& subject : allSubjects(db()))
        cmbMapel->addItem(subject.NamaMapel);
    cmbMapel->setText({});
    // The later steps start disabled, because a test code means nothing before its subject has
    // been entered.
    setAllEnabled({cmbKodeTes, cmbKelas, cmdHapus}, false);

    // The subject stands outside the chain below, since leaving it takes a database query that may
    // find nothing.
    onEnter(cmbMapel, [this] { offerTests(); });
    enterChain({cmbKodeTes, cmbKelas, cmdHapus});
    onClick(cmdHapus, [this] { remove(); });
    onClick(cmdKeluar, [this] { close(); });
}

// Builds new labels at each call, so it is meant for the constructor's single use.
Item frmKosongkan::explanation()
{
    const auto paragraph = [this](const char* text) { return new Label(this, {}, text, Label::Style::Paragraph); };
    return Column{
        paragraph("Munculnya data nilai yang tanpa nama Siswa sebenarnya tidak perlu terjadi, jika Anda teliti saat "
                  "melakukan dragging No Ujian Siswa ke dalam file Excel saat hendak mentransfer nilai atau skor hasil "
                  "belajar. "),
        paragraph("Kesalahan ini terjadi karena No Ujian yang Anda drag di kolom NO. UJIAN di file Excel tersebut "
                  "tidak dikenal karena tidak cocok dengan No Ujian Siswa yang tertera pada Daftar Hadir Kelas..."),
        paragraph("Maka, pesan saya : perhatikan dengan teliti No UJIAN tersebut, apakah sudah sesuai dengan Kode "
                  "Siswa/No Ujian Siswa yang tertera pada Daftar Hadir Kelas. "),
        paragraph("Sebelum melakukan dragging No UJIAN Siswa, harap Daftar Siswa Kelas ybs. dicetak terlebih dahulu !"),
    };
}

void frmKosongkan::offerTests()
{
    const QStringList codes = testCodesOf(db(), cmbMapel->text());
    // Returns before the focus moves, so the user can correct the subject at once.
    if (codes.isEmpty())
        return showWarning("Data Tes Mata Pelajaran : " + cmbMapel->text() + "--> TIDAK DITEMUKAN!");
    cmbKodeTes->setItems(codes);
    openAndFocus(cmbKodeTes);
}

void frmKosongkan::remove()
{
    const ScoreCleaning outcome = deleteNamelessScores(db(), cmbKodeTes->text(), cmbKelas->text());
    // The outcome speaks for the chosen test and class alone. Rows of grade 10 removed for want of
    // a NIS are not counted, so NoneFound does not mean that the database is unchanged.
    if (outcome == ScoreCleaning::Deleted) {
        showInformation(
            " Data Nilai Tanpa nama sudah habis dihapus..... Hati-hati jangan sampai kesalahan semacam ini terulang "
            "lagi.");
        focusOn(cmdKeluar);
    } else if (outcome == ScoreCleaning::NoneFound) {
        showWarning("Data Nilai Tak Bertuan alias Tanpa Nama untuk Mata Pelajaran : " + cmbMapel->text() +
                    "--> TIDAK DITEMUKAN!");
    }
}

} // namespace sorandi::frame
