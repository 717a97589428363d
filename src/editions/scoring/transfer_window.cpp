#include "editions/scoring/transfer_window.h"

#include "access/gates.h"
#include "editions/scoring/aspect_grid.h"
#include "domain/dates.h"
#include "domain/older_types.h"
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
        Group{m_kind.frameCaption,
              Row{Form{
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
        ButtonBar{dataControlTitle(), Stretch{}, cmdBaru, cmdUbah, cmdHapus, cmdSimpan, cmdCari, cmdTransfer, cmdProses,
                  cmdExit},
    });
    showClock("dd-mmm-yyyy");
    // The set-up of tests that these buttons would offer is kept in the set-up windows.
    setAllVisible({cmdBaru, cmdUbah, cmdHapus, cmdSimpan, DataGrid1}, false);
    setAllVisible({lblPeruntukan, cmbPeruntukan}, m_kind.offersAttempt);
    txtKodeMapel->setLocked(true);

    onClick(cmdCari, [this] { find(); });
    onClick(cmdExit, [this] { close(); });
    onEnter(txtAspek, [this] { DG1(); });
    onPick(DataGrid1, [this](const QString& Aspek) {
        txtAspek->setText(Aspek);
        DataGrid1->hide();
        focusOn(txtKelas);
    });
    if (m_kind.offersAttempt) {
        onClick(cmdTransfer, [this] { offerAttempt(); });
        onEnter(cmbPeruntukan, [this] { import(); });
    } else {
        onClick(cmdTransfer, [this] { import(); });
    }
    onClick(cmdProses, [this] { process(); });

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
    setAllEnabled({cmdTransfer, cmdProses}, false);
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
    if (processTransfer(db(), run) == 0)
        showMessage("Tidak ada nilai yang diproses.");
    else
        showMessage(m_kind.endMessage);
    setAllEnabled({cmdTransfer, cmdProses}, false);
    focusOn(cmdExit);
}

} // namespace sorandi::editions
