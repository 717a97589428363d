#include "editions/scoring/transfer_window.h"

#include "access/gates.h"
#include "domain/dates.h"
#include "domain/older_types.h"
#include "domain/subjects.h"
#include "editions/scoring/aspect_grid.h"
#include "editions/scoring/entry_keys.h"
#include "editions/scoring/one_step_tests.h"
#include "editions/scoring/transfer_steps.h"
#include "platform/clock.h"
#include "widgets/record_form.h"

namespace sorandi::editions {
namespace {

bool isAttitude(const TransferKind& kind)
{
    return kind.type == TestType::Attitude;
}

} // namespace

const TransferKind cognitiveTransfer = {
    .type = TestType::Concept,
    .caption = "Transfer Nilai Tes Kognitif",
    .frameCaption = "Transfer Nilai Tes bertipe Kognitif (Pemahaman dan Penguasaan Konsep)",
    .sheetName = "KOGNITIF",
    .offersAttempt = true,
    .importError = transferFileMissing,
    .noTests = "Belum ada tagihan yang tercatat di dalam database !",
    .notFound = "Tagihan berkode tsb. tidak ditemukan atau tidak tercatat sebagai tagihan bertipe Kognitif !",
    .endMessage = "Proses Transfer dan Proses Penilaian Tes Kognitif ini SUDAH SELESAI.",
    .setUp = &cognitiveSetUp,
    .savedMessage = "Siapkan file TRANSFER NILAI KOGNITIF.XLS yang berisi nilai-nilai tagihan Mata Pelajaran ini. "
                    "Jika data nilai Anda sudah siap segera klik tombol < Transfer > untuk memproses nilai lebih "
                    "lanjut.",
    .skillsClass = "10",
    .skillsSubject = "Bahasa Asing",
};

const TransferKind practiceTransfer = {
    .type = TestType::Practice,
    .caption = "Transfer Nilai Tes Psikomotorik",
    .frameCaption = "Transfer Nilai Tes bertipe Psikomotorik (Praktik)",
    .sheetName = "PSIKOMOTORIK",
    .offersAttempt = true,
    .importError = transferFileMissing,
    .noTests = "Belum ada tagihan yang tercatat di dalam database !",
    .notFound = "Tagihan berkode tsb. tidak ditemukan atau tidak tercatat sebagai tagihan bertipe Psikomotorik !",
    .endMessage = "Proses Transfer dan Proses Penilaian Tes Psikomotorik ini SUDAH SELESAI.",
    .setUp = &practiceSetUp,
    .savedMessage = "Siapkan file TRANSFER NILAI PSIKOMOTORIK.XLS yang berisi nilai-nilai tagihan Mata Pelajaran "
                    "ini. Jika data nilai Anda sudah siap segera klik tombol < Transfer > untuk memproses nilai lebih "
                    "lanjut.",
    .skillsClass = "7",
    .skillsSubject = "Teknologi Informasi dan Komunikasi",
};

const TransferKind attitudeTransfer = {
    .type = TestType::Attitude,
    .caption = "Transfer Nilai Tes Afektif",
    .frameCaption = "Transfer Nilai Tes bertipe Afektif (Sikap dan Minat)",
    .sheetName = "AFEKTIF",
    .offersAttempt = false,
    .importError = scanFileMissing,
    .noTests = "Data tes masih kosong !",
    .notFound = "Tes berkode tsb. tidak ditemukan atau tidak tercatat sebagai tes bertipe Tes Afektif !",
    .endMessage = "Proses Transfer dan Proses Penilaian Tes Afektif ini SUDAH SELESAI.",
    .setUp = &attitudeSetUp,
    .savedMessage = "Jika Anda sudah mempersiapkan file TRANSFER NILAI AFEKTIF.XLS yang berisi nilai-nilai tagihan "
                    "Mata Pelajaran ini, segera klik tombol < Transfer > untuk memproses nilai lebih lanjut.",
    .skillsClass = nullptr,
    .skillsSubject = nullptr,
};

TransferWindow::TransferWindow(Context& context, const TransferKind* kind)
    : ChildWindow(context, kind->caption), m_kind(*kind)
{
    const bool attitude = isAttitude(m_kind);
    lblPeruntukan = new Label(this, "lblPeruntukan",
                              attitude ? "Tagihan ini diperuntukan untuk " : "Transfer ini diperuntukan bagi Tagihan");
    cmdCari = new Button(this, "cmdCari", attitude ? "&Cari" : "Cari");
    cmdExit = new Button(this, "cmdExit", attitude ? "&Exit" : "Exit");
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
    setAllVisible({cmdBaru, cmdUbah, cmdHapus, cmdSimpan, DataGrid1}, false);
    setAllVisible({lblPeruntukan, cmbPeruntukan}, m_kind.offersAttempt);
    if (attitude) {
        lblIndikator = new Label(this, "lblIndikator", "Uraian Indikator yang ditargetkan pada tagihan/tes ini :");
        TxtIndikator = new TextBox(this, "TxtIndikator", {.width = 50});
        txtSKBM = new TextBox(this, "txtSKBM", {.width = 6});
        setAllVisible({lblIndikator, TxtIndikator, txtSKBM}, false);
        onEnter(TxtIndikator, [this] { indicatorEntered(); });
    }
    txtKodeMapel->setLocked(true);

    onClick(cmdCari, [this] { find(); });
    onClick(cmdExit, [this] { close(); });
    onEnter(txtAspek, [this] { DG1(); });
    onPick(DataGrid1, [this](const QString& Aspek) {
        txtAspek->setText(Aspek);
        DataGrid1->hide();
        if (statusubah)
            openAndFocus(txtTagihan);
        else
            focusOn(txtKelas);
    });
    if (m_kind.offersAttempt) {
        onClick(cmdTransfer, [this] { offerAttempt(); });
        onEnter(cmbPeruntukan, [this] { import(); });
    } else {
        onClick(cmdTransfer, [this] { import(); });
    }
    onClick(cmdProses, [this] { process(); });
    onClick(cmdBaru, [this] { Baru(); });
    onClick(cmdUbah, [this] { Ubah(); });
    onClick(cmdSimpan, [this] { Simpan(); });
    onClick(cmdHapus, [this] { Hapus(); });
    wireSetUpKeys();

    const QStringList codes = oneStepTestCodes(db(), m_kind.type);
    if (codes.isEmpty()) {
        KondisiRecordKosong();
        return;
    }
    showTest(codes.last());
    KunciTextEditor();
}

void TransferWindow::showTest(const QString& KodeTes)
{
    m_shown = readOneStepTest(db(), KodeTes);
    KondisiHanyaTampilkan();
}

void TransferWindow::TampilkanData(const Record& test)
{
    DataGrid1->hide();
    cmbMapel->setText(test["NamaMP"].text());
    txtAspek->setText(test["Aspek"].text());
    txtKelas->setText(test["Kelas"].text());
    txtSemester->setText(test["Semester"].text());
    txtNamaGuru->setText(test["NamaGuru"].text());
    txtKodeMapel->setText(test["KodeMP"].text());
    txtKodeTes->setText(test["KodeTes"].text());
    txtTagihan->setText(test["JenisTagihan"].text());
    txtBenTes->setText(test["BentukTes"].text());
    if (!isAttitude(m_kind)) {
        TxtJumSoal->setText(test["JumlahSoal"].text());
        cmbPeruntukan->setText({});
    }
    txtKD->setText(test["KD"].text());
    vKode = test["Ekstensi"].text();
    m_NIP = test["NIP"].text();
    DTPicker1->setDate(parseDate(test["TanggalTest"].text()));
}

void TransferWindow::KunciTextEditor()
{
    setAllLocked({cmbMapel, txtKelas, txtSemester, txtNamaGuru, txtKodeTes, txtBenTes, txtKodeMapel, txtTagihan,
                  cmbPeruntukan, TxtJumSoal},
                 true);
    DTPicker1->setEnabled(false);
}

void TransferWindow::KondisiHanyaTampilkan()
{
    cmdSimpan->setEnabled(false);
    cmdBaru->setText("Baru");
    cmdUbah->setEnabled(true);
    setAllEnabled({cmdCari, cmdExit}, true);
    setAllEnabled({cmdTransfer, cmdProses}, false);
    DataGrid1->hide();
    setAllLocked({txtKodeTes, txtAspek, txtKD, txtNamaGuru, TxtJumSoal, txtKelas, cmbMapel, txtSemester, txtTagihan,
                  cmbPeruntukan},
                 true);
    DTPicker1->setEnabled(false);
    cmbMapel->setEnabled(false);
    if (m_shown)
        TampilkanData(*m_shown);
}

void TransferWindow::KondisiRecordKosong()
{
    m_shown.reset();
    cmdCari->setEnabled(false);
    cmdExit->setEnabled(true);
    // No test is shown, so there is nothing to transfer.
    setAllEnabled({cmdTransfer, cmdProses, cmdUbah, cmdHapus}, false);
    cmdSimpan->setEnabled(true);
    setAllLocked({cmbMapel, txtKelas, txtSemester, txtNamaGuru, txtKodeTes, txtBenTes, txtTagihan, TxtJumSoal}, false);
    clearAll({cmbMapel, txtKelas, txtSemester, txtNamaGuru, txtKodeTes, txtBenTes, txtKodeMapel, txtTagihan, txtAspek,
              TxtJumSoal});
    DTPicker1->setEnabled(false);
    DTPicker1->setDate(today());
}

void TransferWindow::find()
{
    const QStringList codes = oneStepTestCodes(db(), m_kind.type);
    if (codes.isEmpty())
        return showMessage(m_kind.noTests);
    const QString KodeTes = askText("Masukan Kode Tes :", "Mencari Data Tes").value_or("");
    if (KodeTes == " ")
        return;
    if (!codes.contains(KodeTes, Qt::CaseInsensitive)) {
        showWarning(m_kind.notFound);
        return showTest(codes.first());
    }
    showTest(KodeTes);
    cmdTransfer->setEnabled(true);
    focusOn(cmdTransfer);
}

void TransferWindow::DG1()
{
    editions::DG1(DataGrid1, db(), cmbMapel->text());
}

void TransferWindow::offerAttempt()
{
    setAllVisible({lblPeruntukan, cmbPeruntukan}, true);
    openAndFocus(cmbPeruntukan);
}

void TransferWindow::import()
{
    if (!m_shown)
        return;
    switch (importShownTest(db(), FolderDatabase(), *m_shown, m_kind.sheetName, m_kind.importError)) {
    case ImportOutcome::GateRefused:
        cmdExit->setText("Batal");
        return close();
    case ImportOutcome::Staged:
        return openAndFocus(cmdProses);
    case ImportOutcome::Refused:
        return;
    }
}

void TransferWindow::process()
{
    if (!m_shown)
        return;
    showMessage("Tunggu...... Program akan segera memproses nilai tagihan. Klik tombol OK untuk mulai...");
    const bool attitude = isAttitude(m_kind);
    const TransferRun run = {
        .KodeTes = (*m_shown)["KodeTes"].text(),
        .NamaMP = cmbMapel->text(),
        .Semester = txtSemester->text(),
        .Kelas = txtKelas->text(),
        .TipeTes = olderTypeCode(m_kind.type),
        .Aspek = txtAspek->text(),
        .Tanggal = DTPicker1->date(),
        .Tagihan = attitude ? QString("-") : cmbPeruntukan->text(),
        .KD = txtKD->text(),
        .counting = attitude ? RemedialCount::None : RemedialCount::Jumrem,
        .Tnd = vKode,
    };
    const Processed processed =
        processTransfer(db(), run, [this](int done, int total) { ProgressBar1->showProgress(done, total); });
    if (const auto* refusal = std::get_if<Refusal>(&processed))
        showWarning(refusal->reason);
    else if (std::get<int>(processed) == 0)
        showMessage("Tidak ada nilai yang diproses.");
    else
        showMessage(m_kind.endMessage);
    setAllEnabled({cmdTransfer, cmdProses}, false);
    focusOn(cmdExit);
}

void TransferWindow::wireSetUpKeys()
{
    onEnter(cmbMapel, [this] { chooseSubject(); });
    onEnter(txtKelas, [this] { openAndFocus(txtSemester); });
    onEnter(txtSemester, [this] { offerTeachers(); });
    onEnter(txtNamaGuru, [this] { CekGuruMapel(); });
    onEnter(txtKodeTes, [this] { lookUpCode(); });
    onEnter(txtTagihan, [this] { openAndFocus(txtBenTes); });
    onEnter(txtBenTes, [this] { openAndFocus(DTPicker1); });
    onEnter(DTPicker1, [this] { openAndFocus(TxtJumSoal); });
    onEnter(TxtJumSoal, [this] { openAndFocus(cmdSimpan); });
    stepBack(txtKelas, cmbMapel, true);
    stepBack(txtSemester, txtKelas, true);
    stepBack(txtNamaGuru, cmbMapel, true);
    stepBack(txtKodeTes, txtNamaGuru, true);
    stepBack(txtTagihan, txtKodeTes, true);
    stepBack(txtBenTes, txtTagihan, true);
    stepBack(DTPicker1, txtBenTes, true);
    for (Field* box : std::initializer_list<Field*>{cmbMapel, txtKelas, txtSemester, txtNamaGuru})
        onEdit(box, [this] { forgetDuty(); });
}

void TransferWindow::forgetDuty()
{
    txtKodeMapel->clear();
    m_NIP.clear();
}

void TransferWindow::Baru()
{
    if (cmdBaru->text() == "Batal")
        return cancel();
    KondisiMauIsiData();
}

void TransferWindow::KondisiMauIsiData()
{
    statusubah = false;
    m_shown.reset();
    cmdSimpan->setEnabled(true);
    cmdBaru->setText("Batal");
    cmdExit->setEnabled(true);
    setAllEnabled({cmdUbah, cmdCari, cmdHapus}, false);
    BukaTextEditor();
    clearAll({cmbMapel, txtKelas, txtSemester, txtNamaGuru, txtKodeTes, txtBenTes, txtKodeMapel, txtTagihan,
              cmbPeruntukan, TxtJumSoal, txtAspek, txtKD});
    // A new test takes no topic and no teacher from the test shown before.
    m_NIP.clear();
    if (TxtIndikator) {
        TxtIndikator->clear();
        txtSKBM->setText("0");
    }
    txtKD->setLocked(false);
    // Every "Baru" offers the catalogue once more below what the list holds.
    cmbMapel->refill(cmbMapel->items() + subjectNames(db()));
    openAndFocus(cmbMapel);
}

void TransferWindow::BukaTextEditor()
{
    setAllLocked(
        {cmbMapel, txtKelas, txtSemester, txtNamaGuru, txtKodeTes, txtBenTes, cmbPeruntukan, txtTagihan, TxtJumSoal},
        false);
    DTPicker1->setEnabled(false);
    openAndFocus(cmbMapel);
}

void TransferWindow::cancel()
{
    statusubah = false;
    const QStringList codes = oneStepTestCodes(db(), m_kind.type);
    if (codes.isEmpty())
        KondisiRecordKosong();
    else
        showTest(codes.first());
    cmbMapel->refill(cmbMapel->items() + subjectNames(db()));
    openAndFocus(cmbMapel);
}

void TransferWindow::Ubah()
{
    statusubah = true;
    cmdUbah->setEnabled(false);
    cmdSimpan->setEnabled(true);
    setAllEnabled({cmdBaru, cmdProses, cmdTransfer, cmdCari, cmdHapus}, false);
    cmdExit->setText("&Batal");
    setAllLocked({cmbMapel, txtKelas, txtSemester, txtNamaGuru, txtKodeTes, txtKodeMapel}, true);
    setAllLocked({txtTagihan, txtBenTes, cmbPeruntukan, TxtJumSoal}, false);
    DTPicker1->setEnabled(true);
    if (m_shown)
        TxtJumSoal->setText((*m_shown)["JumlahSoal"].text());
    openAndFocus(txtAspek);
}

void TransferWindow::chooseSubject()
{
    const auto choice = editions::chooseSubject(db(), cmbMapel->text());
    if (!choice)
        return;
    const bool becameLanguage = choice->namaMP.compare(cmbMapel->text().trimmed(), Qt::CaseInsensitive) != 0;
    cmbMapel->setText(choice->namaMP);
    if (!choice->hasAspects()) {
        txtAspek->setText("-");
        return openAndFocus(txtKelas);
    }
    cmdSimpan->setEnabled(false);
    // The full list of aspects follows Enter in the aspect box.
    if (becameLanguage)
        DG1();
    else
        editions::DG1(DataGrid1, choice->namaMP,
                      typedAspectRows(db(), m_kind.type, choice->namaMP, txtAspek->text(), txtKD->text()));
    txtKelas->setEnabled(true);
}

void TransferWindow::offerTeachers()
{
    const QStringList teachers = teachersOf(db(), cmbMapel->text(), txtKelas->text(), txtSemester->text());
    if (teachers.isEmpty())
        return showWarning("Data Mata Pelajaran untuk kelas dan semester tsb. belum terdaftar!");
    // The box takes one name; it proposes the first of those who teach here, unless it holds one of them.
    if (!teachers.contains(txtNamaGuru->text())) {
        txtNamaGuru->setText(teachers.first());
        forgetDuty();
    }
    openAndFocus(txtNamaGuru);
}

void TransferWindow::CekGuruMapel()
{
    const bool underSkills =
        m_kind.skillsClass && txtKelas->text() == m_kind.skillsClass && cmbMapel->text() == m_kind.skillsSubject;
    const auto duty = findOlderDuty(db(), txtNamaGuru->text(), underSkills ? QString("Keterampilan") : cmbMapel->text(),
                                    txtKelas->text(), txtSemester->text());
    if (!duty)
        return showError("Guru tsb. tidak mengajar Mata Pelajaran dimaksud!");
    txtKodeMapel->setText(duty->KodeMP);
    m_NIP = duty->NIP;
    openAndFocus(txtKodeTes);
}

void TransferWindow::lookUpCode()
{
    if (const auto test = findAnyTest(db(), txtKodeTes->text())) {
        txtBenTes->setText((*test)["BentukTes"].text());
        DTPicker1->setDate(parseDate((*test)["TanggalTest"].text()));
        TxtJumSoal->setText((*test)["JumlahSoal"].text());
        if (!isAttitude(m_kind))
            txtKD->setText((*test)["KD"].text());
    }
    openAndFocus(txtTagihan);
}

OneStepTest TransferWindow::entry() const
{
    return {
        .KodeTes = txtKodeTes->text(),
        .KodeMP = txtKodeMapel->text(),
        .NIP = m_NIP,
        .NamaGuru = txtNamaGuru->text(),
        .namaMP = cmbMapel->text(),
        .Aspek = txtAspek->text(),
        .kelas = txtKelas->text(),
        .Semester = txtSemester->text(),
        .JenisTagihan = txtTagihan->text(),
        .BentukTes = txtBenTes->text(),
        .date = DTPicker1->date(),
        .JumlahSoal = TxtJumSoal->text(),
        .withIndicator = false,
        .KD = isAttitude(m_kind) ? std::nullopt : std::optional(txtKD->text()),
    };
}

void TransferWindow::Simpan()
{
    const OneStepTest test = entry();
    if (const auto refusal = checkOneStepTest(*m_kind.setUp, test))
        return showWarning(refusal == OneStepRefusal::TooManyItems ? "Jumlah Soal paling banyak 100."
                                                                   : "Ada kolom yang masih kosong....!");
    // An edit passes the gate of the duty that the test is stored under, whatever the boxes say.
    const QString KodeMP = statusubah && m_shown ? (*m_shown)["KodeMP"].text() : test.KodeMP;
    if (!access::passSubjectGate(db(), KodeMP))
        return cancel();
    if (saveOneStepTest(db(), *m_kind.setUp, test, statusubah) == OneStepRefusal::CodeTaken) {
        showInformation("Kode Tes telah tercatat, silahkan isi yang baru", "Perhatian");
        focusOn(txtKodeTes);
        return txtKodeTes->clear();
    }
    showMessage(m_kind.savedMessage);
    statusubah = false;
    showTest(test.KodeTes.trimmed());
    cmdExit->setText("&Exit");
    if (isAttitude(m_kind)) {
        cmdTransfer->setEnabled(true);
        focusOn(cmdTransfer);
    } else {
        cmdTransfer->setEnabled(false);
        focusOn(cmdExit);
    }
}

void TransferWindow::indicatorEntered()
{
    cmdSimpan->setEnabled(true);
    setAllEnabled({cmdTransfer, cmdProses}, false);
    focusOn(cmdSimpan);
}

void TransferWindow::Hapus()
{
    if (!m_shown)
        return;
    if (!access::passSubjectGate(db(), (*m_shown)["KodeMP"].text(), "Password Tidak Syah, Data tidak di Hapus"))
        return;
    removeOneStepTest(db(), (*m_shown)["KodeTes"].text());
    const QStringList codes = oneStepTestCodes(db(), m_kind.type);
    if (!codes.isEmpty()) {
        showTest(codes.last());
        return KunciTextEditor();
    }
    cmdBaru->setText("Baru");
    KondisiRecordKosong();
    BukaTextEditor();
}

} // namespace sorandi::editions
