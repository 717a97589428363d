/*
 * Runs the entry form of a test: browsing stored tests, adding, editing, finding and deleting
 * them, then importing and processing their scores. `setBoxes` must come first, because the other
 * methods reach the boxes through `m_boxes`. Three pieces of state steer the rest: `m_shown` is
 * the stored test on display, `statusubah` tells an edit from a new test, and `txtKodeMapel` with
 * `m_NIP` holds the teaching duty found by `checkTeacher`. `browse` puts a test on display, after
 * which `Hapus`, `ImportScores` and `Proses` can act; they do nothing while `m_shown` is empty.
 * Calls such as `showRest`, `completeEntry` and `completeRun` add what differs between forms.
 */
#include "editions/scoring/one_step_form.h"

#include "access/gates.h"
#include "domain/dates.h"
#include "editions/scoring/aspect_grid.h"
#include "editions/scoring/entry_keys.h"
#include "editions/scoring/transfer_steps.h"
#include "platform/clock.h"
#include "platform/failure.h"

namespace sorandi::editions {
namespace {

QString textOf(const Field* box)
{
    return box->value().text();
}

// Three places must agree on this answer: `setBoxes` ties Enter in `cmbPeruntukan` to the import,
// `Transfer` shows that box, and `Proses` takes its text for the run.
bool offersAttempt(const OneStepKind& kind)
{
    // The attitude test is transferred as a first attempt only.
    return kind.type != TestType::Attitude;
}

} // namespace

OneStepForm::OneStepForm(Context& context, const QString& caption, const OneStepKind& setUp, const OneStepTexts& texts)
    : ChildWindow(context, caption), m_setUp(setUp), m_texts(texts)
{
    // The duty code is only ever found by the teacher check.
    txtKodeMapel->setLocked(true);
    DataGrid1->hide();
}

void OneStepForm::setBoxes(const Boxes& boxes)
{
    // Enter leads from the subject through class, semester, teacher, code, kind, form and date to
    // the number of items. The order matters: `offerTeachers` needs the first three boxes filled,
    // and `checkTeacher` needs the teacher as well.
    m_boxes = boxes;
    const Boxes& b = m_boxes;
    onEnter(cmbMapel, [this] { chooseSubject(); });
    onEnter(b.aspect, [this] { DG1(); });
    onPick(DataGrid1, [this](const QString& Aspek) { pickAspect(Aspek); });
    onEnter(b.kelas->widget(), [this] { openAndFocus(m_boxes.semester->widget()); });
    onEnter(b.semester->widget(), [this] { offerTeachers(); });
    onEnter(b.teacher->widget(), [this] { checkTeacher(); });
    onEnter(txtKodeTes, [this] { lookUpCode(); });
    onEnter(b.kind->widget(), [this] { openAndFocus(m_boxes.form->widget()); });
    onEnter(b.form->widget(), [this] { openAndFocus(DTPicker1); });
    onEnter(DTPicker1, [this] { openAndFocus(TxtJumSoal); });

    stepBack(b.kelas->widget(), cmbMapel, true);
    stepBack(b.semester->widget(), b.kelas->widget(), true);
    // The teacher box leads back to the subject, not to the semester that precedes it in the Enter
    // order.
    stepBack(b.teacher->widget(), cmbMapel, true);
    stepBack(txtKodeTes, b.teacher->widget(), true);
    stepBack(b.kind->widget(), txtKodeTes, true);
    stepBack(b.form->widget(), b.kind->widget(), true);
    stepBack(DTPicker1, b.form->widget(), true);
    // The duty depends on these four boxes together. An edit to one of them drops the code and
    // `m_NIP`, so a save cannot carry the duty of an earlier combination; Enter in the teacher box
    // looks it up again.
    for (Field* box : {static_cast<Field*>(cmbMapel), b.kelas, b.semester, b.teacher})
        onEdit(box, [this] { forgetDuty(); });

    onClick(cmdBaru, [this] { Baru(); });
    onClick(cmdUbah, [this] { Ubah(); });
    onClick(cmdSimpan, [this] { Simpan(); });
    onClick(cmdHapus, [this] { Hapus(); });
    onClick(cmdCari, [this] { Cari(); });
    onClick(cmdExit, [this] { close(); });
    onClick(cmdTransfer, [this] { Transfer(); });
    if (offersAttempt(m_setUp))
        onEnter(cmbPeruntukan, [this] { ImportScores(); });
    onClick(cmdProses, [this] { Proses(); });
}

std::vector<Field*> OneStepForm::testFields() const
{
    // The aspect and the date are left out, so callers that lock, open or clear these fields
    // handle those two themselves.
    const Boxes& b = m_boxes;
    return {cmbMapel, b.kelas, b.semester, b.teacher, txtKodeTes, b.form, b.kind, TxtJumSoal};
}

std::vector<Field*> OneStepForm::editorFields() const
{
    std::vector<Field*> fields = testFields();
    if (m_attemptWithFields)
        fields.push_back(cmbPeruntukan);
    return fields;
}

void OneStepForm::KunciTextEditor()
{
    setAllLocked(editorFields(), true);
    DTPicker1->setEnabled(false);
}

void OneStepForm::BukaTextEditor()
{
    setAllLocked(editorFields(), false);
    DTPicker1->setEnabled(false);
    openAndFocus(cmbMapel);
}

void OneStepForm::load()
{
    // `browse` returns false when there is no test of this type at all, and the form then opens
    // empty and unlocked for a first entry.
    statusubah = false;
    if (browse())
        KunciTextEditor();
    else
        KondisiRecordKosong();
}

bool OneStepForm::browse(const std::optional<QString>& KodeTes, bool first)
{
    const QStringList codes = oneStepTestCodes(db(), m_setUp.type);
    if (codes.isEmpty())
        return false;
    // A known code wins, whatever its letter case; otherwise `first` chooses between the two ends
    // of the list. With codes A1, B2 and C3, `browse()` shows C3, `browse("b2")` shows B2, an
    // unknown "zz" falls back to C3, and `browse(std::nullopt, true)` shows A1.
    const QString code = KodeTes && codes.contains(*KodeTes, Qt::CaseInsensitive) ? *KodeTes
                         : first                                                  ? codes.first()
                                                                                  : codes.last();
    // The code was in the list a moment ago, so an empty result means that the row disappeared
    // between the two reads.
    const auto test = readOneStepTest(db(), code);
    if (!test)
        throw RowGone();
    // `m_shown` has to be set before the next call, which fills the boxes from it.
    m_shown = test;
    KondisiHanyaTampilkan();
    return true;
}

void OneStepForm::KondisiHanyaTampilkan()
{
    const Boxes& b = m_boxes;
    cmdSimpan->setEnabled(false);
    // This caption also ends the entry of a new test: `Baru` reads it to decide between starting
    // and cancelling.
    cmdBaru->setText("Baru");
    setAllEnabled({cmdUbah, cmdCari, cmdExit}, true);
    setAllLocked({txtKodeTes, b.aspect, b.teacher, TxtJumSoal, b.kelas, cmbMapel, b.semester, b.kind}, true);
    DTPicker1->setEnabled(false);
    cmbMapel->setEnabled(false);
    browsing();
    if (m_shown)
        TampilkanData(*m_shown);
}

void OneStepForm::KondisiMauUbahData()
{
    const Boxes& b = m_boxes;
    setAllEnabled({cmdUbah, cmdBaru, cmdCari, cmdHapus, cmdTransfer, cmdProses}, false);
    cmdSimpan->setEnabled(true);
    cmdExit->setText("&Batal");
    // The code and the four boxes that determine the duty stay locked during an edit, so the test
    // keeps its key and its `KodeMP`. What can change is the kind, form, number of items, aspect
    // and date, plus the attempt where it belongs to the fields.
    setAllLocked({cmbMapel, b.kelas, b.semester, b.teacher, txtKodeTes}, true);
    std::vector<Field*> open = {b.kind, b.form, TxtJumSoal, b.aspect};
    if (m_attemptWithFields)
        open.push_back(cmbPeruntukan);
    setAllLocked(open, false);
    DTPicker1->setEnabled(true);
}

void OneStepForm::KondisiRecordKosong()
{
    const Boxes& b = m_boxes;
    // Without a shown test, deleting, importing and processing return at once, even if their
    // buttons are reached.
    m_shown.reset();
    cmdSimpan->setEnabled(true);
    cmdExit->setEnabled(true);
    setAllEnabled({cmdUbah, cmdCari, cmdHapus}, false);
    setAllLocked(testFields(), false);
    DTPicker1->setEnabled(false);
    clearAll(
        {cmbMapel, b.kelas, b.semester, b.teacher, txtKodeTes, b.form, txtKodeMapel, b.kind, b.aspect, TxtJumSoal});
    m_NIP.clear();
    DTPicker1->setDate(today());
    cmbMapel->setEnabled(true);
    emptied();
}

void OneStepForm::TampilkanData(const Record& test)
{
    const Boxes& b = m_boxes;
    DataGrid1->hide();
    txtKodeTes->setText(test["KodeTes"].text());
    b.aspect->setText(test["Aspek"].text());
    // The teacher's number and the subject code come from the stored row, so a displayed test has
    // its duty without passing through `checkTeacher`.
    m_NIP = test["NIP"].text();
    b.teacher->setValue(test["NamaGuru"].text());
    txtKodeMapel->setText(test["KodeMP"].text());
    b.kelas->setValue(test["Kelas"].text());
    b.semester->setValue(test["Semester"].text());
    cmbMapel->setText(test["NamaMP"].text());
    b.form->setValue(test["BentukTes"].text());
    b.kind->setValue(test["JenisTagihan"].text());
    DTPicker1->setDate(parseDate(test["TanggalTest"].text()));
    showRest(test);
}

void OneStepForm::Baru()
{
    // The button's caption serves as the mode flag. `KondisiMauIsiData` sets "Batal", so changing
    // that text there means changing it here too.
    if (cmdBaru->text() == "Batal")
        return cancel();
    KondisiMauIsiData();
}

void OneStepForm::KondisiMauIsiData()
{
    statusubah = false;
    m_shown.reset();
    cmdSimpan->setEnabled(true);
    cmdBaru->setText("Batal");
    cmdExit->setEnabled(true);
    setAllEnabled({cmdUbah, cmdCari, cmdHapus}, false);
    openForNewTest();
    // A new test takes no teacher from the test shown before.
    m_NIP.clear();
    // `chooseSubject` may have cut the list down to the one subject typed; the full list is needed
    // again for the next choice.
    cmbMapel->refill(subjectList());
    openAndFocus(cmbMapel);
}

void OneStepForm::cancel()
{
    statusubah = false;
    // Cancelling returns to the first test in the list, whereas `load` and `Hapus` show the last.
    if (!browse(std::nullopt, true))
        KondisiRecordKosong();
    cmbMapel->refill(subjectList());
    openAndFocus(cmbMapel);
}

void OneStepForm::Ubah()
{
    // The flag has two readers: `pickAspect`, which must skip the locked class box, and `Simpan`,
    // which passes it on so that the save counts as an edit.
    statusubah = true;
    KondisiMauUbahData();
    if (m_shown)
        TxtJumSoal->setText((*m_shown)["JumlahSoal"].text());
    openAndFocus(m_boxes.aspect);
}

void OneStepForm::forgetDuty()
{
    txtKodeMapel->clear();
    m_NIP.clear();
}

void OneStepForm::chooseSubject(bool alone)
{
    // The `editions::` prefix is needed because the member of the same name would otherwise hide
    // the free function. Without a choice the form stays as it is.
    const auto choice = editions::chooseSubject(db(), cmbMapel->text());
    if (!choice)
        return;
    // This compares the chosen name with what was typed, so it has to run before `setText`
    // overwrites the box. A difference in letter case or outer spaces does not count as a change.
    const bool becameLanguage = choice->namaMP.compare(cmbMapel->text().trimmed(), Qt::CaseInsensitive) != 0;
    if (alone)
        cmbMapel->refill({cmbMapel->text()});
    cmbMapel->setText(choice->namaMP);
    if (!choice->hasAspects()) {
        m_boxes.aspect->setText("-");
        return openAndFocus(m_boxes.kelas->widget());
    }
    // Saving is off while an aspect is still to be picked; `indicatorEntered` is one place that
    // turns it on again.
    cmdSimpan->setEnabled(false);
    if (alone) {
        DataGrid1->setCaption(choice->namaMP.toUpper());
        DataGrid1->show();
        // Rows supplied by `typedAspectRows` are used if the name stayed as typed. If the name was
        // replaced, or there are no such rows, the grid is filled from the database through `DG1`.
        focusOn(DataGrid1);
    } else if (const auto rows = becameLanguage ? std::nullopt : typedAspectRows(choice->namaMP)) {
        editions::DG1(DataGrid1, choice->namaMP, *rows);
    } else {
        DG1();
    }
    m_boxes.kelas->widget()->setEnabled(true);
}

void OneStepForm::DG1()
{
    editions::DG1(DataGrid1, db(), cmbMapel->text());
}

void OneStepForm::pickAspect(const QString& Aspek)
{
    m_boxes.aspect->setText(Aspek);
    DataGrid1->hide();
    // In an edit the class box is locked, so focus goes on to the kind of test; a new test
    // continues with its class.
    if (statusubah)
        openAndFocus(m_boxes.kind->widget());
    else
        focusOn(m_boxes.kelas->widget());
}

void OneStepForm::offerTeachers()
{
    const Boxes& b = m_boxes;
    // An empty list means that no teacher is registered for this subject, class and semester. The
    // method then stops, and focus does not move to the teacher box.
    const QStringList teachers = teachersOf(db(), cmbMapel->text(), textOf(b.kelas), textOf(b.semester));
    if (teachers.isEmpty())
        return showWarning("Data Mata Pelajaran untuk kelas dan semester tsb. belum terdaftar!");
    offerTeacherNames(teachers);
    openAndFocus(b.teacher->widget());
}

void OneStepForm::checkTeacher()
{
    const QString kelas = textOf(m_boxes.kelas);
    // For one class and subject pair, held in `m_skillsClass` and `m_skillsSubject`, the duty is
    // looked up under "Keterampilan". Only the lookup uses that name; the subject box keeps its
    // own text, which is what `entry` saves.
    const bool underSkills = m_skillsClass && kelas == m_skillsClass && cmbMapel->text() == m_skillsSubject;
    const auto duty =
        findOlderDuty(db(), textOf(m_boxes.teacher), underSkills ? QString("Keterampilan") : cmbMapel->text(), kelas,
                      textOf(m_boxes.semester));
    // When no duty is found, neither the code nor `m_NIP` is set and focus does not advance to the
    // test code.
    if (!duty)
        return showError("Guru tsb. tidak mengajar Mata Pelajaran dimaksud!");
    txtKodeMapel->setText(duty->KodeMP);
    m_NIP = duty->NIP;
    openAndFocus(txtKodeTes);
}

void OneStepForm::lookUpCode()
{
    // A test found under the code lends its form, date and number of items to the boxes. `m_shown`
    // and `statusubah` stay as they were, so finding one does not turn a new entry into an edit.
    // Focus moves on whether or not a test was found.
    if (const auto test = findAnyTest(db(), txtKodeTes->text())) {
        m_boxes.form->setValue((*test)["BentukTes"].text());
        DTPicker1->setDate(parseDate((*test)["TanggalTest"].text()));
        TxtJumSoal->setText((*test)["JumlahSoal"].text());
        codeFound(*test);
    }
    openAndFocus(m_boxes.kind->widget());
}

OneStepTest OneStepForm::entry() const
{
    const Boxes& b = m_boxes;
    OneStepTest test = {
        .KodeTes = txtKodeTes->text(),
        .KodeMP = txtKodeMapel->text(),
        .NIP = m_NIP,
        .NamaGuru = textOf(b.teacher),
        .namaMP = cmbMapel->text(),
        .Aspek = b.aspect->text(),
        .kelas = textOf(b.kelas),
        .Semester = textOf(b.semester),
        .JenisTagihan = textOf(b.kind),
        .BentukTes = textOf(b.form),
        .date = DTPicker1->date(),
        .JumlahSoal = TxtJumSoal->text(),
    };
    // This runs last, when the values from the boxes are already in place.
    completeEntry(test);
    return test;
}

void OneStepForm::Simpan()
{
    const OneStepTest test = entry();
    // Empty or excessive input is refused before the password gate, and the boxes keep what was
    // typed so that it can be corrected.
    if (const auto refusal = checkOneStepTest(m_setUp, test))
        return showWarning(refusal == OneStepRefusal::TooManyItems ? "Jumlah Soal paling banyak 100."
                                                                   : "Ada kolom yang masih kosong....!");
    // An edit passes the gate of the duty that the test is stored under, whatever the boxes say.
    const QString KodeMP = statusubah && m_shown ? (*m_shown)["KodeMP"].text() : test.KodeMP;
    // A refused gate abandons the entry: `cancel` drops the edit state and goes back to a stored
    // test, or to the empty form if there is none.
    if (!access::passSubjectGate(db(), KodeMP))
        return cancel();
    // A successful save returns no refusal, which compares unequal to `CodeTaken` and so falls
    // through. When the code is taken, that box alone is cleared and the rest of the entry stays.
    if (saveOneStepTest(db(), m_setUp, test, statusubah) == OneStepRefusal::CodeTaken) {
        showInformation("Kode Tes telah tercatat, silahkan isi yang baru", "Perhatian");
        txtKodeTes->clear();
        return focusOn(txtKodeTes);
    }
    showMessage(m_texts.saved);
    statusubah = false;
    // Reading the test back makes `m_shown` the stored version, which a following import or
    // processing run works from.
    browse(test.KodeTes.trimmed());
    cmdExit->setText("&Exit");
    saved();
}

void OneStepForm::Hapus()
{
    if (!m_shown)
        return;
    // The gate asks for the duty stored with the test, not the one in the boxes. Refusal leaves
    // the test and the display unchanged.
    if (!access::passSubjectGate(db(), (*m_shown)["KodeMP"].text(), "Password Tidak Syah, Data tidak di Hapus"))
        return;
    removeOneStepTest(db(), (*m_shown)["KodeTes"].text());
    if (m_texts.removed)
        showInformation(m_texts.removed, "Menghapus Data Tes");
    // Another test is shown if one remains. After the last one is gone, the form is emptied first
    // and then opened, which also moves the focus from `cmdBaru` to the subject.
    if (browse())
        return KunciTextEditor();
    cmdBaru->setText("Baru");
    focusOn(cmdBaru);
    KondisiRecordKosong();
    BukaTextEditor();
}

void OneStepForm::Cari()
{
    const QStringList codes = oneStepTestCodes(db(), m_setUp.type);
    if (codes.isEmpty())
        return showMessage(m_texts.noTests);
    // A prompt without an answer counts as an empty text, so it normally ends in the "not found"
    // warning and the first test. A single space is the one input that drops the search.
    const QString KodeTes = askText("Masukan Kode Tes :", "Mencari Data Tes").value_or("");
    if (KodeTes == " ")
        return searchDropped();
    if (!codes.contains(KodeTes, Qt::CaseInsensitive)) {
        showWarning(m_texts.notFound);
        return void(browse(std::nullopt, true));
    }
    browse(KodeTes);
    found();
}

void OneStepForm::indicatorEntered()
{
    cmdSimpan->setEnabled(true);
    // Importing and processing work on the stored test, so both are closed while an entry is
    // waiting to be saved.
    setAllEnabled({cmdTransfer, cmdProses}, false);
    focusOn(cmdSimpan);
}

void OneStepForm::Transfer()
{
    if (!offersAttempt(m_setUp))
        return ImportScores();
    // The import does not start here: Enter in `cmbPeruntukan`, once an attempt has been chosen,
    // calls `ImportScores`. A type without attempts has taken the direct way above.
    setAllVisible({m_boxes.lblPeruntukan, cmbPeruntukan}, true);
    openAndFocus(cmbPeruntukan);
}

void OneStepForm::ImportScores()
{
    if (!m_shown)
        return;
    // A refused gate closes the form, staged scores lead on to `cmdProses`, and a refused import
    // leaves the form as it is for another try. `m_stagingEnablesProcessing` decides whether the
    // button is opened or merely focused.
    switch (importShownTest(db(), FolderDatabase(), *m_shown, m_setUp.sheetName, m_setUp.importError)) {
    case ImportOutcome::GateRefused:
        cmdExit->setText("Batal");
        return close();
    case ImportOutcome::Staged:
        return m_stagingEnablesProcessing ? openAndFocus(cmdProses) : focusOn(cmdProses);
    case ImportOutcome::Refused:
        return;
    }
}

void OneStepForm::Proses()
{
    if (!m_shown)
        return;
    showMessage("Tunggu...... Program akan segera memproses nilai tagihan. Klik tombol OK untuk mulai...");
    // The hourglass stays until the run has ended, past its end message.
    const WaitCursor waiting;
    pauseBeforeRun(processingPause);
    // A type without attempts runs with "-" as its `Tagihan` and no remedial counting. For the
    // others, the text of `cmbPeruntukan` names the attempt and `Jumrem` is counted.
    const bool attempts = offersAttempt(m_setUp);
    TransferRun run = {
        .KodeTes = (*m_shown)["KodeTes"].text(),
        .NamaMP = cmbMapel->text(),
        .Semester = textOf(m_boxes.semester),
        .Kelas = textOf(m_boxes.kelas),
        .TipeTes = typeCode(m_setUp),
        .Aspek = m_boxes.aspect->text(),
        .Tanggal = DTPicker1->date(),
        .Tagihan = attempts ? cmbPeruntukan->text() : QString("-"),
        .counting = attempts ? RemedialCount::Jumrem : RemedialCount::None,
    };
    // The run must be complete before `processTransfer` receives it. `afterProcessing` follows the
    // end message, and focus finally rests on `cmdExit`.
    completeRun(run);
    tellProcessed(processTransfer(db(), run, ProgressBar1->progress()), m_texts.processed);
    afterProcessing();
    focusOn(cmdExit);
}

} // namespace sorandi::editions
