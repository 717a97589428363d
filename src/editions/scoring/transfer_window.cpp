/*
 * Brings the finished scores of a one-step test from a workbook into processing, with one window
 * class for three domains. Each domain is a constant TransferKind, and the constructor picks
 * labels and boxes by it. OneStepForm drives the work and calls the overrides here to fill boxes,
 * open buttons and complete the run. Showing a test stores its KD in a box and its Ekstensi in
 * vKode; completeRun() later hands both to the run, so a test must be shown before it is
 * processed.
 */
#include "editions/scoring/transfer_window.h"

#include "domain/older_types.h"
#include "domain/subjects.h"
#include "platform/clock.h"
#include "widgets/record_form.h"

namespace sorandi::editions {

// `removed` is null in all three kinds, because the constructor hides cmdHapus; whoever shows that
// button must supply a text as well.
const TransferKind cognitiveTransfer = {
    .caption = "Transfer Nilai Tes Kognitif",
    .frameCaption = "Transfer Nilai Tes bertipe Kognitif (Pemahaman dan Penguasaan Konsep)",
    .texts =
        {
            .noTests = "Belum ada tagihan yang tercatat di dalam database !",
            .notFound = "Tagihan berkode tsb. tidak ditemukan atau tidak tercatat sebagai tagihan bertipe Kognitif !",
            .saved = "Siapkan file TRANSFER NILAI KOGNITIF.XLS yang berisi nilai-nilai tagihan Mata Pelajaran ini. "
                     "Jika data nilai Anda sudah siap segera klik tombol < Transfer > untuk memproses nilai lebih "
                     "lanjut.",
            .removed = nullptr,
            .processed = "Proses Transfer dan Proses Penilaian Tes Kognitif ini SUDAH SELESAI.",
        },
    .setUp = &cognitiveSetUp,
    .skillsClass = "10",
    .skillsSubject = "Bahasa Asing",
};

const TransferKind practiceTransfer = {
    .caption = "Transfer Nilai Tes Psikomotorik",
    .frameCaption = "Transfer Nilai Tes bertipe Psikomotorik (Praktik)",
    .texts =
        {
            .noTests = "Belum ada tagihan yang tercatat di dalam database !",
            .notFound =
                "Tagihan berkode tsb. tidak ditemukan atau tidak tercatat sebagai tagihan bertipe Psikomotorik !",
            .saved = "Siapkan file TRANSFER NILAI PSIKOMOTORIK.XLS yang berisi nilai-nilai tagihan Mata Pelajaran "
                     "ini. Jika data nilai Anda sudah siap segera klik tombol < Transfer > untuk memproses nilai "
                     "lebih lanjut.",
            .removed = nullptr,
            .processed = "Proses Transfer dan Proses Penilaian Tes Psikomotorik ini SUDAH SELESAI.",
        },
    .setUp = &practiceSetUp,
    .skillsClass = "7",
    .skillsSubject = "Teknologi Informasi dan Komunikasi",
};

// The attitude domain names no class and subject for the skills duty, hence the two null pointers.
const TransferKind attitudeTransfer = {
    .caption = "Transfer Nilai Tes Afektif",
    .frameCaption = "Transfer Nilai Tes bertipe Afektif (Sikap dan Minat)",
    .texts =
        {
            .noTests = "Data tes masih kosong !",
            .notFound = "Tes berkode tsb. tidak ditemukan atau tidak tercatat sebagai tes bertipe Tes Afektif !",
            .saved = "Jika Anda sudah mempersiapkan file TRANSFER NILAI AFEKTIF.XLS yang berisi nilai-nilai tagihan "
                     "Mata Pelajaran ini, segera klik tombol < Transfer > untuk memproses nilai lebih lanjut.",
            .removed = nullptr,
            .processed = "Proses Transfer dan Proses Penilaian Tes Afektif ini SUDAH SELESAI.",
        },
    .setUp = &attitudeSetUp,
    .skillsClass = nullptr,
    .skillsSubject = nullptr,
};

// `kind` must not be null and must outlive the window, which keeps a reference to it; the three
// constants last for the whole program.
TransferWindow::TransferWindow(Context& context, const TransferKind* kind)
    : OneStepForm(context, kind->caption, *kind->setUp, kind->texts), m_kind(*kind)
{
    const bool attitude = isAttitude();
    m_skillsClass = m_kind.skillsClass;
    m_skillsSubject = m_kind.skillsSubject;
    m_stagingEnablesProcessing = true;
    m_attemptWithFields = true;
    // Made here and not in the header, since its text depends on the domain. It must exist before
    // setBody() places it.
    lblPeruntukan = new Label(this, "lblPeruntukan",
                              attitude ? "Tagihan ini diperuntukan untuk " : "Transfer ini diperuntukan bagi Tagihan");
    if (attitude) {
        cmdCari->setText("&Cari");
        cmdExit->setText("&Exit");
    }
    setBody(Column{
        Group{m_kind.frameCaption, Row{Form{
                                           {"Mata Ajaran", cmbMapel},
                                           {"Aspek", txtAspek},
                                           {"Kelas", txtKelas},
                                           {"Semester", txtSemester},
                                           {"Nama Guru", txtNamaGuru},
                                           {attitude ? "Kode MP." : "Kode Mata Pel.", txtKodeMapel},
                                           {"Kode Tes", txtKodeTes},
                                           {"Jenis Tagihan", txtTagihan},
                                           {attitude ? "Bentuk Tes" : "Bentuk Tagihan", txtBenTes},
                                           {attitude ? "Tanggal Tes :" : "Tanggal Tagihan ", DTPicker1},
                                           {attitude ? "Jumlah Soal :" : "Banyak Soal :", TxtJumSoal},
                                           {attitude ? "Topik/Materi" : "Materi/Topik", txtKD},
                                           {lblPeruntukan, cmbPeruntukan},
                                       },
                                       DataGrid1}},
        ButtonBar{dataControlTitle(), ProgressBar1, Stretch{}, cmdBaru, cmdUbah, cmdHapus, cmdSimpan, cmdCari,
                  cmdTransfer, cmdProses, cmdExit},
    });
    showClock("dd-mmm-yyyy");
    // The set-up of tests that these buttons would offer is kept in the set-up windows.
    setAllVisible({cmdBaru, cmdUbah, cmdHapus, cmdSimpan}, false);
    // The attitude window has no use for this choice, and showRest() leaves the box alone there.
    setAllVisible({lblPeruntukan, cmbPeruntukan}, !attitude);
    setBoxes({txtAspek, txtKelas, txtSemester, txtNamaGuru, txtTagihan, txtBenTes, lblPeruntukan});
    onEnter(TxtJumSoal, [this] { openAndFocus(cmdSimpan); });
    // Only the attitude window makes these three, so elsewhere the pointers stay null and must be
    // checked before use.
    if (attitude) {
        lblIndikator = new Label(this, "lblIndikator", "Uraian Indikator yang ditargetkan pada tagihan/tes ini :");
        TxtIndikator = new TextBox(this, "TxtIndikator", {.width = 50});
        txtSKBM = new TextBox(this, "txtSKBM", {.width = 6});
        setAllVisible({lblIndikator, TxtIndikator, txtSKBM}, false);
        onEnter(TxtIndikator, [this] { indicatorEntered(); });
    }
    // Last, when the boxes, the skills fields and the flags are ready. It could not run from the
    // constructor of OneStepForm, where a virtual call does not yet reach the overrides of this
    // class.
    load();
}

bool TransferWindow::isAttitude() const
{
    return m_setUp.type == TestType::Attitude;
}

// Fills what differs by domain: the number of items is shown here only outside the attitude
// window, where the choice in cmbPeruntukan is also emptied so that it does not pass from one test
// to the next. KD and Ekstensi are taken over in every domain.
void TransferWindow::showRest(const Record& test)
{
    if (!isAttitude()) {
        TxtJumSoal->setText(test["JumlahSoal"].text());
        cmbPeruntukan->setText({});
    }
    txtKD->setText(test["KD"].text());
    vKode = test["Ekstensi"].text();
}

// Looking through tests opens no transfer by itself; in this class cmdTransfer opens again in
// found(), or in saved() of the attitude window.
void TransferWindow::browsing()
{
    setAllEnabled({cmdTransfer, cmdProses}, false);
    setAllLocked({txtKD, cmbPeruntukan}, true);
}

void TransferWindow::emptied()
{
    // No test is shown, so there is nothing to transfer.
    setAllEnabled({cmdTransfer, cmdProses}, false);
}

void TransferWindow::openForNewTest()
{
    BukaTextEditor();
    clearAll({cmbMapel, txtKelas, txtSemester, txtNamaGuru, txtKodeTes, txtBenTes, txtKodeMapel, txtTagihan,
              cmbPeruntukan, TxtJumSoal, txtAspek, txtKD});
    // A new test takes no topic from the test shown before.
    if (TxtIndikator) {
        // The constructor makes both boxes together, so the one check covers txtSKBM too.
        TxtIndikator->clear();
        txtSKBM->setText("0");
    }
    // Undoes the lock that browsing() puts on the topic, which has to be typed for a new test.
    txtKD->setLocked(false);
}

// Joining the lists drops no duplicates: with 3 names in the box and the same 3 in the catalogue,
// the result has 6.
QStringList TransferWindow::subjectList()
{
    // Every "Baru" offers the catalogue once more below what the list holds.
    return cmbMapel->items() + subjectNames(db());
}

// `NamaGuru` must hold at least one name, since first() needs one. With "A" and "B" offered, a box
// holding "B" stays as it is, while one holding "C" becomes "A". The comparison minds letter case.
void TransferWindow::offerTeacherNames(const QStringList& NamaGuru)
{
    // The box takes one name; it proposes the first of those who teach here, unless it holds one of them.
    if (!NamaGuru.contains(txtNamaGuru->text())) {
        txtNamaGuru->setText(NamaGuru.first());
        // Only a changed name gets here; a name that stays keeps its duty as well.
        forgetDuty();
    }
}

// The call needs its `editions::`, because inside the class the plain name finds this one-argument
// method and not the function of the namespace.
std::optional<QStringList> TransferWindow::typedAspectRows(const QString& namaMP)
{
    // The full list of aspects follows Enter in the aspect box.
    return editions::typedAspectRows(db(), m_setUp.type, namaMP, txtAspek->text(), txtKD->text());
}

// In the attitude window a found code leaves the typed topic untouched.
void TransferWindow::codeFound(const Record& test)
{
    if (!isAttitude())
        txtKD->setText(test["KD"].text());
}

// Adds to a test that the caller has begun. The indicator is left out in every domain, and for an
// attitude test KD stays as the caller set it.
void TransferWindow::completeEntry(OneStepTest& test) const
{
    test.withIndicator = false;
    if (!isAttitude())
        test.KD = txtKD->text();
}

// A saved attitude test can be transferred at once. In the other windows cmdTransfer is closed
// after saving, and the test has to be looked up first, which opens the button through found().
void TransferWindow::saved()
{
    if (isAttitude()) {
        cmdTransfer->setEnabled(true);
        focusOn(cmdTransfer);
    } else {
        cmdTransfer->setEnabled(false);
        focusOn(cmdExit);
    }
}

// Opens the transfer only; cmdProses is not touched here, as processing needs a staged worksheet
// first.
void TransferWindow::found()
{
    cmdTransfer->setEnabled(true);
    focusOn(cmdTransfer);
}

// vKode comes from the last call of showRest(), so the run must be for the test shown then. KD is
// read from the box at this moment, not from the stored test.
void TransferWindow::completeRun(TransferRun& run) const
{
    run.KD = txtKD->text();
    run.Tnd = vKode;
}

// Closes both buttons, so that a second click does not process the same scores again; found()
// opens the transfer anew.
void TransferWindow::afterProcessing()
{
    setAllEnabled({cmdTransfer, cmdProses}, false);
}

} // namespace sorandi::editions
