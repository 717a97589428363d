#include "editions/scoring/one_step_window.h"

#include "access/gates.h"
#include "domain/classes.h"
#include "domain/dates.h"
#include "domain/older_types.h"
#include "domain/subjects.h"
#include "editions/scoring/aspect_grid.h"
#include "editions/scoring/entry_keys.h"
#include "editions/scoring/score_transfers.h"
#include "editions/scoring/transfer_steps.h"
#include "platform/clock.h"
#include "widgets/record_form.h"

namespace sorandi::editions {
namespace {

const QString emptyField = "Ada kolom yang masih kosong....!";

} // namespace

OneStepSetUpWindow::OneStepSetUpWindow(Context& context, const OneStepKind* kind)
    : ChildWindow(context, kind->caption), m_kind(*kind)
{
    auto* lblPersen = new Label(this, "lblPersen", "%");
    setBody(Column{
        Group{m_kind.frameCaption, Row{Form{
                                           {"Mata Ajaran", cmbMapel},
                                           {"Aspek", TxtAspek},
                                           {"Kelas", cmbKelas},
                                           {"Semester", cmbSemester},
                                           {"Nama Guru", cmbNamaGuru},
                                           {"Kode Mata Pel.", txtKodeMapel},
                                           {"Ketik/Isi Kode Tes ini", txtKodeTes},
                                           {"Jenis Tagihan", cmbTagihan},
                                           {"Bentuk Tes", cmbBenTes},
                                           {"Tanggal Tes :", DTPicker1},
                                           {"Jumlah Soal :", TxtJumSoal},
                                           {"Uraian Indikator yang ditargetkan pada tagihan/tes ini :", TxtIndikator},
                                           {"SKBM :", Row{txtSKBM, lblPersen, Stretch{}}},
                                           {lblPeruntukan, cmbPeruntukan},
                                       },
                                       DataGrid1}},
        ButtonBar{dataControlTitle(), ProgressBar1, Stretch{}, cmdBaru, cmdUbah, cmdSimpan, cmdHapus, cmdCari,
                  cmdTransfer, cmdProses, cmdExit},
    });
    showClock("dd-mmm-yyyy");
    cmbKelas->setItems(m_kind.seniorClasses ? classCodes() : juniorClassCodes());
    cmbTagihan->setItems(m_kind.kinds());
    cmbBenTes->setItems(m_kind.forms());
    if (!m_kind.hasStandard) {
        txtSKBM->setText("0");
        txtSKBM->setEnabled(false);
    }
    // The duty code is only ever found by the teacher check.
    txtKodeMapel->setLocked(true);
    DataGrid1->hide();
    // The transfer of scores is the transfer windows' work; these stay hidden, and nothing shows them.
    setAllVisible({cmdTransfer, cmdProses, lblPeruntukan, cmbPeruntukan}, false);
    wireEnterKeys();
    wireButtons();
    load();
}

void OneStepSetUpWindow::wireEnterKeys()
{
    onEnter(cmbMapel, [this] { chooseSubject(); });
    onEnter(TxtAspek, [this] {
        DataGrid1->setEntries({});
        DG1();
    });
    onPick(DataGrid1, [this](const QString& Aspek) { pickAspect(Aspek); });
    onEnter(cmbKelas, [this] { openAndFocus(cmbSemester); });
    onEnter(cmbSemester, [this] { offerTeachers(); });
    onEnter(cmbNamaGuru, [this] { checkTeacher(); });
    onEnter(txtKodeTes, [this] { lookUpCode(); });
    onEnter(cmbTagihan, [this] { openAndFocus(cmbBenTes); });
    onEnter(cmbBenTes, [this] { openAndFocus(DTPicker1); });
    onEnter(DTPicker1, [this] { openAndFocus(TxtJumSoal); });
    onEnter(TxtJumSoal, [this] { openAndFocus(TxtIndikator); });
    const auto readyToSave = [this] {
        cmdSimpan->setEnabled(true);
        setAllEnabled({cmdTransfer, cmdProses}, false);
        focusOn(cmdSimpan);
    };
    if (m_kind.hasStandard) {
        onEnter(TxtIndikator, [this] { openAndFocus(txtSKBM); });
        onEnter(txtSKBM, readyToSave);
    } else {
        onEnter(TxtIndikator, readyToSave);
    }

    stepBack(cmbKelas, cmbMapel, true);
    stepBack(cmbSemester, cmbKelas, true);
    stepBack(cmbNamaGuru, cmbMapel, true);
    stepBack(txtKodeTes, cmbNamaGuru, true);
    stepBack(cmbTagihan, txtKodeTes, true);
    stepBack(cmbBenTes, cmbTagihan, true);
    stepBack(DTPicker1, cmbBenTes, true);
    stepBack(txtSKBM, TxtIndikator, true);
    for (Field* box : std::initializer_list<Field*>{cmbMapel, cmbKelas, cmbSemester, cmbNamaGuru})
        onEdit(box, [this] { forgetDuty(); });
}

void OneStepSetUpWindow::wireButtons()
{
    onClick(cmdBaru, [this] { cmdBaru->text() == "Batal" ? cancel() : KondisiMauIsiData(); });
    onClick(cmdUbah, [this] { KondisiMauUbahData(); });
    onClick(cmdSimpan, [this] { save(); });
    onClick(cmdHapus, [this] { remove(); });
    onClick(cmdCari, [this] { find(); });
    onClick(cmdExit, [this] { close(); });
    onClick(cmdTransfer, [this] { Transfer(); });
    onEnter(cmbPeruntukan, [this] { ImportScores(); });
    onClick(cmdProses, [this] { Proses(); });
}

void OneStepSetUpWindow::load()
{
    statusubah = false;
    if (browse())
        KunciTextEditor();
    else
        KondisiRecordKosong();
}

bool OneStepSetUpWindow::browse(const std::optional<QString>& KodeTes, bool first)
{
    const QStringList codes = oneStepTestCodes(db(), m_kind.type);
    if (codes.isEmpty())
        return false;
    const QString code = KodeTes && codes.contains(*KodeTes, Qt::CaseInsensitive) ? *KodeTes
                         : first                                                  ? codes.first()
                                                                                  : codes.last();
    const auto test = readOneStepTest(db(), code);
    if (!test)
        throw RowGone();
    m_shown = test;
    KondisiHanyaTampilkan();
    return true;
}

void OneStepSetUpWindow::TampilkanData(const Record& test)
{
    DataGrid1->hide();
    txtKodeTes->setText(test["KodeTes"].text());
    TxtAspek->setText(test["Aspek"].text());
    m_NIP = test["NIP"].text();
    cmbNamaGuru->setText(test["NamaGuru"].text());
    txtKodeMapel->setText(test["KodeMP"].text());
    cmbKelas->setText(test["Kelas"].text());
    cmbSemester->setText(test["Semester"].text());
    cmbMapel->setText(test["NamaMP"].text());
    cmbBenTes->setText(test["BentukTes"].text());
    cmbTagihan->setText(test["JenisTagihan"].text());
    DTPicker1->setDate(parseDate(test["TanggalTest"].text()));
    TxtJumSoal->setText(test["JumlahSoal"].text());
    TxtIndikator->setText(test["Komp1"].text());
    txtSKBM->setText(test["Kompetensi1"].text());
    if (m_kind.type == TestType::Practice)
        cmbPeruntukan->setText({});
}

void OneStepSetUpWindow::KunciTextEditor()
{
    setAllLocked({cmbMapel, cmbKelas, cmbSemester, cmbNamaGuru, txtKodeTes, cmbBenTes, cmbTagihan, TxtJumSoal}, true);
    DTPicker1->setEnabled(false);
}

void OneStepSetUpWindow::BukaTextEditor()
{
    setAllLocked({cmbMapel, cmbKelas, cmbSemester, cmbNamaGuru, txtKodeTes, cmbBenTes, cmbTagihan, TxtJumSoal}, false);
    DTPicker1->setEnabled(false);
    openAndFocus(cmbMapel);
}

void OneStepSetUpWindow::KondisiHanyaTampilkan()
{
    cmdSimpan->setEnabled(false);
    cmdBaru->setText("Baru");
    cmdUbah->setText("Ubah");
    setAllEnabled({cmdUbah, cmdExit, cmdCari, cmdHapus}, true);
    setAllLocked({txtKodeTes, TxtAspek, cmbNamaGuru, TxtJumSoal, cmbKelas, cmbMapel, cmbSemester, cmbTagihan}, true);
    DTPicker1->setEnabled(false);
    cmbMapel->setEnabled(false);
    if (m_shown)
        TampilkanData(*m_shown);
}

void OneStepSetUpWindow::KondisiMauIsiData()
{
    statusubah = false;
    m_shown.reset();
    cmdSimpan->setEnabled(true);
    cmdBaru->setText("Batal");
    cmdExit->setEnabled(true);
    setAllEnabled({cmdUbah, cmdCari, cmdHapus}, false);
    setAllLocked(
        {cmbMapel, cmbKelas, cmbSemester, cmbNamaGuru, txtKodeTes, cmbBenTes, cmbTagihan, TxtJumSoal, TxtAspek}, false);
    DTPicker1->setEnabled(false);
    clearAll({cmbMapel, TxtAspek, cmbKelas, cmbSemester, cmbNamaGuru, txtKodeMapel, txtKodeTes, cmbTagihan, cmbBenTes,
              TxtJumSoal, TxtIndikator});
    m_NIP.clear();
    txtSKBM->setText("0");
    cmbPeruntukan->setText({});
    cmbMapel->setItems(subjectNames(db()));
    openAndFocus(cmbMapel);
}

void OneStepSetUpWindow::KondisiMauUbahData()
{
    statusubah = true;
    cmdUbah->setEnabled(false);
    cmdSimpan->setEnabled(true);
    cmdBaru->setEnabled(false);
    cmdExit->setText("&Batal");
    setAllEnabled({cmdCari, cmdHapus, cmdTransfer, cmdProses}, false);
    setAllLocked({cmbMapel, cmbKelas, cmbSemester, cmbNamaGuru, txtKodeTes}, true);
    setAllLocked({cmbTagihan, cmbBenTes, TxtJumSoal, TxtAspek}, false);
    DTPicker1->setEnabled(true);
    if (m_shown)
        TxtJumSoal->setText((*m_shown)["JumlahSoal"].text());
    openAndFocus(TxtAspek);
}

void OneStepSetUpWindow::KondisiRecordKosong()
{
    m_shown.reset();
    cmdSimpan->setEnabled(true);
    cmdExit->setEnabled(true);
    setAllEnabled({cmdUbah, cmdCari, cmdHapus}, false);
    setAllLocked(
        {cmbMapel, cmbKelas, cmbSemester, cmbNamaGuru, txtKodeTes, cmbBenTes, cmbTagihan, TxtJumSoal, TxtAspek}, false);
    DTPicker1->setEnabled(false);
    clearAll({cmbMapel, cmbKelas, cmbSemester, cmbNamaGuru, txtKodeTes, cmbBenTes, txtKodeMapel, cmbTagihan, TxtAspek,
              TxtJumSoal});
    m_NIP.clear();
    DTPicker1->setDate(today());
    cmbMapel->setEnabled(true);
    cmbMapel->setItems(subjectNames(db()));
}

void OneStepSetUpWindow::cancel()
{
    statusubah = false;
    if (!browse(std::nullopt, true))
        KondisiRecordKosong();
    cmbMapel->refill(subjectNames(db()));
    openAndFocus(cmbMapel);
}

void OneStepSetUpWindow::forgetDuty()
{
    txtKodeMapel->clear();
    m_NIP.clear();
}

void OneStepSetUpWindow::chooseSubject(bool alone)
{
    const auto choice = editions::chooseSubject(db(), cmbMapel->text());
    if (!choice)
        return;
    if (alone)
        cmbMapel->refill({cmbMapel->text()});
    cmbMapel->setText(choice->namaMP);
    if (!choice->hasAspects()) {
        TxtAspek->setText("-");
        return openAndFocus(cmbKelas);
    }
    cmdSimpan->setEnabled(false);
    if (alone) {
        DataGrid1->setCaption(choice->namaMP.toUpper());
        DataGrid1->show();
        focusOn(DataGrid1);
    } else {
        DG1();
    }
    cmbKelas->setEnabled(true);
}

void OneStepSetUpWindow::DG1()
{
    editions::DG1(DataGrid1, db(), cmbMapel->text());
}

void OneStepSetUpWindow::pickAspect(const QString& Aspek)
{
    TxtAspek->setText(Aspek);
    DataGrid1->hide();
    if (statusubah)
        openAndFocus(cmbTagihan);
    else
        openAndFocus(cmbKelas);
}

void OneStepSetUpWindow::chooseSubjectAlone()
{
    chooseSubject(true);
}

void OneStepSetUpWindow::checkSkillsTeacher()
{
    const QString subject = cmbMapel->text();
    if (cmbKelas->text() == "7" && subject != "Bahasa Asing" && subject != "Keterampilan")
        return;
    checkTeacher();
}

void OneStepSetUpWindow::offerTeachers()
{
    const QStringList teachers = teachersOf(db(), cmbMapel->text(), cmbKelas->text(), cmbSemester->text());
    if (teachers.isEmpty())
        return showWarning("Data Mata Pelajaran untuk kelas dan semester tsb. belum terdaftar!");
    cmbNamaGuru->setItems(teachers);
    openAndFocus(cmbNamaGuru);
}

void OneStepSetUpWindow::checkTeacher()
{
    const auto duty = findOlderDuty(db(), cmbNamaGuru->text(), cmbMapel->text(), cmbKelas->text(), cmbSemester->text());
    if (!duty)
        return showError("Guru tsb. tidak mengajar Mata Pelajaran dimaksud!");
    txtKodeMapel->setText(duty->KodeMP);
    m_NIP = duty->NIP;
    openAndFocus(txtKodeTes);
}

void OneStepSetUpWindow::lookUpCode()
{
    if (const auto test = findAnyTest(db(), txtKodeTes->text())) {
        cmbBenTes->setText((*test)["BentukTes"].text());
        DTPicker1->setDate(parseDate((*test)["TanggalTest"].text()));
        TxtJumSoal->setText((*test)["JumlahSoal"].text());
    }
    openAndFocus(cmbTagihan);
}

OneStepTest OneStepSetUpWindow::entry() const
{
    return {
        .KodeTes = txtKodeTes->text(),
        .KodeMP = txtKodeMapel->text(),
        .NIP = m_NIP,
        .NamaGuru = cmbNamaGuru->text(),
        .namaMP = cmbMapel->text(),
        .Aspek = TxtAspek->text(),
        .kelas = cmbKelas->text(),
        .Semester = cmbSemester->text(),
        .JenisTagihan = cmbTagihan->text(),
        .BentukTes = cmbBenTes->text(),
        .date = DTPicker1->date(),
        .JumlahSoal = TxtJumSoal->text(),
        .indicator = TxtIndikator->text(),
        .SKBM = txtSKBM->text(),
    };
}

void OneStepSetUpWindow::save()
{
    const OneStepTest test = entry();
    if (const auto refusal = checkOneStepTest(m_kind, test)) {
        if (refusal == OneStepRefusal::TooManyItems)
            return showWarning("Jumlah Soal paling banyak 100.");
        return showWarning(emptyField);
    }
    // An edit passes the gate of the duty that the test is stored under, whatever the boxes say.
    const QString KodeMP = statusubah && m_shown ? (*m_shown)["KodeMP"].text() : test.KodeMP;
    if (!access::passSubjectGate(db(), KodeMP))
        return cancel();
    if (saveOneStepTest(db(), m_kind, test, statusubah) == OneStepRefusal::CodeTaken) {
        showInformation("Kode Tes telah tercatat, silahkan isi yang baru", "Perhatian");
        txtKodeTes->clear();
        return focusOn(txtKodeTes);
    }
    showMessage(m_kind.savedMessage);
    statusubah = false;
    browse(test.KodeTes.trimmed());
    cmdExit->setText("&Exit");
    cmdBaru->setEnabled(true);
    focusOn(cmdExit);
}

void OneStepSetUpWindow::remove()
{
    if (!m_shown)
        return;
    if (!access::passSubjectGate(db(), (*m_shown)["KodeMP"].text(), "Password Tidak Syah, Data tidak di Hapus"))
        return;
    removeOneStepTest(db(), (*m_shown)["KodeTes"].text());
    showInformation("Data Tes ini dan semua nilai yang berkaitan dengan tes ini SUDAH DIHAPUS...",
                    "Menghapus Data Tes");
    if (browse()) {
        KunciTextEditor();
        return;
    }
    cmdBaru->setText("Baru");
    focusOn(cmdBaru);
    KondisiRecordKosong();
    BukaTextEditor();
}

void OneStepSetUpWindow::find()
{
    const QStringList codes = oneStepTestCodes(db(), m_kind.type);
    if (codes.isEmpty())
        return showMessage("Data tes masih kosong !");
    const QString KodeTes = askText("Masukan Kode Tes :", "Mencari Data Tes").value_or("");
    if (KodeTes != " " && codes.contains(KodeTes, Qt::CaseInsensitive))
        return void(browse(KodeTes));
    if (KodeTes != " ")
        showWarning(m_kind.notFoundMessage);
    browse(std::nullopt, true);
}

void OneStepSetUpWindow::Transfer()
{
    if (m_kind.type == TestType::Attitude)
        return ImportScores();
    lblPeruntukan->setVisible(true);
    cmbPeruntukan->setVisible(true);
    openAndFocus(cmbPeruntukan);
}

void OneStepSetUpWindow::ImportScores()
{
    if (!m_shown)
        return;
    switch (importShownTest(db(), FolderDatabase(), *m_shown, m_kind.sheetName, m_kind.importError)) {
    case ImportOutcome::GateRefused:
        cmdExit->setText("Batal");
        return close();
    case ImportOutcome::Staged:
        return focusOn(cmdProses);
    case ImportOutcome::Refused:
        return;
    }
}

void OneStepSetUpWindow::Proses()
{
    if (!m_shown)
        return;
    showMessage("Tunggu...... Program akan segera memproses nilai tagihan. Klik tombol OK untuk mulai...");
    const bool attitude = m_kind.type == TestType::Attitude;
    const TransferRun run = {
        .KodeTes = (*m_shown)["KodeTes"].text(),
        .NamaMP = cmbMapel->text(),
        .Semester = cmbSemester->text().left(4),
        .Kelas = cmbKelas->text(),
        .TipeTes = typeCode(m_kind),
        .Aspek = TxtAspek->text(),
        .Tanggal = DTPicker1->date(),
        // The attitude test is transferred as a first attempt, and keeps its counter.
        .Tagihan = attitude ? QString("-") : cmbPeruntukan->text(),
        .counting = attitude ? RemedialCount::None : RemedialCount::TndCounter,
    };
    const Processed processed =
        processTransfer(db(), run, [this](int done, int total) { ProgressBar1->showProgress(done, total); });
    if (const auto* refusal = std::get_if<Refusal>(&processed))
        showWarning(refusal->reason);
    else if (std::get<int>(processed) == 0)
        showMessage("Tidak ada nilai yang diproses.");
    else
        showMessage(m_kind.endMessage);
    focusOn(cmdExit);
}

} // namespace sorandi::editions
