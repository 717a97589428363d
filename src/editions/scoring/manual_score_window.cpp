/*
 * Records practical or essay scores by hand, one student and one indicator at a time. The user
 * enters a test code, then a group, picks a student, chooses an indicator and types raw scores
 * into the items grid. Looking up the code copies the test's items in the database, and edits in
 * the grid go straight to that copy, so save() passes on who and what is scored but no scores.
 * m_student holds the student picked and is emptied whenever the group or test is left. The save
 * button is enabled only at the end of chooseIndicator(), and the earlier steps switch it off
 * again.
 */
#include "editions/scoring/manual_score_window.h"

#include "domain/numbers.h"
#include "editions/scoring/entry_keys.h"
#include "editions/scoring/one_step_tests.h"
#include "editions/scoring/retired_dialogs.h"
#include "widgets/record_form.h"

#include <QTableView>

namespace sorandi::editions {
namespace {

/// The columns of the items grid that take typing.
constexpr int maximumColumn = 2;
// Both numbers count DataGrid3's columns from 0, so a change to its column order has to be made
// here as well.
constexpr int rawScoreColumn = 3;

/// A column's width in twips as the grid's width in characters, one of its digits being about 100 twips wide.
constexpr int characters(int twips)
{
    // Adding 50 rounds to the nearest hundred: 1249 twips give 12 characters and 1250 give 13.
    return (twips + 50) / 100;
}

/// A recorded score, as the list of recorded scores formats it.
QString shown(const Value& score)
{
    return formatNumber(score.number(), "###.##");
}

} // namespace

// The kind must not be null, as it is read at once. It supplies the captions, some widths and
// whether exam numbers are shown.
ManualScoreWindow::ManualScoreWindow(Context& context, const ManualKind* kind)
    : ChildWindow(context, kind->caption), m_kind(*kind)
{
    DataGrid1 = new Grid(this, "DataGrid1", m_kind.testListCaption,
                         {{"Kode Tes", characters(1000)},
                          {"Mata Ajaran", characters(1300)},
                          {"Tgl.Tes", characters(1000)},
                          Grid::centred("Kelas", characters(600)),
                          {"Smt", characters(500), false, m_kind.semesterAlignment},
                          Grid::centred("  KD", characters(500)),
                          {"Bentuk Tes", characters(1400)}});
    DataGrid2 = new Grid(this, "DataGrid2", {},
                         {Grid::centred(" NIS", characters(600)),
                          Grid::centred("No.Ujian", characters(800)),
                          {"Nama Siswa", characters(m_kind.studentNameWidth)},
                          Grid::centred(" KLS", characters(600)),
                          Grid::centred(" PAR", characters(600))});
    DataGrid3 = new Grid(this, "DataGrid3", "Nilai Tes Psikomotorik",
                         {Grid::centred("No.Tema", characters(600)),
                          Grid::centred("No.Soal", characters(800)),
                          {"Skor Maximumm", characters(800), true, Qt::AlignHCenter},
                          {"Skor Mentah", characters(700), true, Qt::AlignHCenter}});
    std::vector<Grid::Column> recorded = {{"Nama Siswa", characters(2500)}};
    // The extra column goes in front and moves the KD columns one to the right; DG4() has to
    // prepend the matching cell and start hiding one column later.
    if (m_kind.showsExamNumber)
        recorded.insert(recorded.begin(), Grid::centred("No.Ujian", characters(800)));
    for (const char* title : {"KD.1", "KD.2", "KD.3 ", "KD.4 ", "KD.5 "})
        recorded.push_back(Grid::centred(title, characters(700)));
    DataGrid4 = new Grid(this, "DataGrid4", {}, recorded);

    auto* legend = new Label(this, "lblKeterangan",
                             "<Insert>   Baru   <Home>  Awal   <PageUp>  Prev   <PageDn>  Next   <End>  Akhir   "
                             "<F1>  Simpan   <F2>   Ubah   <Delete> Hapus   <F3>   Cari   <F4>   Exit   "
                             "<Escape>  Batal",
                             Label::Style::Hint);
    setBody(Column{
        Group{m_kind.frameCaption, Row{Form{
                                           {"Kode Tes", txtKodeTes},
                                           {"Nama Mata Pelajaran", txtMapel},
                                           {"Kelas", txtKelas},
                                           {"Semester", txtSemester},
                                           {"Tanggal Tes", txtTanggalTes},
                                           {"Pararel", txtPararel},
                                           {"No.Peserta", txtNoPeserta},
                                           {"Nama Siswa", txtNamaPeserta},
                                           {m_kind.indicatorLabel, cmbNoKomp},
                                           {m_kind.competenceLabel, txtKompetensi},
                                       },
                                       Column{DataGrid1, DataGrid2, DataGrid3}}},
        DataGrid4,
        legend,
        ButtonBar{dataControlTitle(), cmdPertama, cmdSebelum, cmdSesudah, cmdTerakhir, Stretch{}, cmdBaru, cmdSimpan,
                  cmdHapus, cmdCari, cmdUbah, cmdExit},
    });
    showClock("dd-mmm-yyyy");
    // Every button but cmdExit starts disabled; the steps of the entry enable the ones that apply.
    setAllEnabled({cmdPertama, cmdSebelum, cmdSesudah, cmdTerakhir, cmdHapus, cmdCari, cmdUbah, cmdSimpan, cmdBaru},
                  false);
    setAllLocked({txtMapel, txtKelas, txtSemester, txtTanggalTes, txtNoPeserta, txtNamaPeserta, txtKompetensi}, true);
    setAllVisible({DataGrid1, DataGrid2, DataGrid3, DataGrid4, txtNoSoal, txtNilai}, false);
    wireEvents();
}

void ManualScoreWindow::opened()
{
    focusOn(m_kind.buttonsFirst ? static_cast<QWidget*>(cmdExit) : txtKodeTes);
}

void ManualScoreWindow::wireEvents()
{
    onEdit(txtKodeTes, [this] {
        cmdSimpan->setEnabled(false);
        lookUp();
    });
    onEnter(txtKodeTes, [this] { takeFirstTest(); });
    onKeyRelease(txtKodeTes, Qt::Key_PageDown, [this] {
        // Page Down must not offer another test while the code box is locked.
        if (!txtKodeTes->isLocked())
            listTests();
    });
    onFocus(txtKodeTes, [this] { DataGrid1->hide(); });
    onPick(DataGrid1, [this](const QString& KodeTes) {
        // The test is read again by its code; if it is no longer found, the pick does nothing.
        if (const auto test = manualTests(db(), m_kind, KodeTes); !test.empty())
            TampilkanData(test.front());
    });
    onEmptyPick(DataGrid1, [] { showWarning("Data Tes masih kosong...!", "Peringatan"); });
    onKey(DataGrid1, Qt::Key_Escape, [this] {
        DataGrid1->hide();
        focusOn(txtKodeTes);
    });
    // The raw scores on screen are for the student of the group entered.
    onEdit(txtPararel, [this] { cmdSimpan->setEnabled(false); });
    onEnter(txtPararel, [this] { enterGroup(); });
    onKeyRelease(txtPararel, Qt::Key_F6, [this] { stepBackFromGroup(); });
    onPick(DataGrid2, [this](const QString& NIS) { pickStudent(NIS); });
    onKey(DataGrid2, Qt::Key_Escape, [this] {
        DataGrid2->hide();
        focusOn(txtNamaPeserta);
    });
    // Another indicator makes the items on screen out of date, so saving waits until
    // chooseIndicator() has loaded the right ones.
    onEdit(cmbNoKomp, [this] { cmdSimpan->setEnabled(false); });
    onEnter(cmbNoKomp, [this] { chooseIndicator(); });
    onKeyRelease(cmbNoKomp, Qt::Key_F6, [this] { stepBackFromIndicator(); });
    onCellEdit(DataGrid3, [this](const QString& key, int column, const QString& text) {
        editItem(key, column, text);
        return true;
    });
    onClick(cmdSimpan, [this] { save(); });
    onClick(cmdBaru, [this] { startAgain(); });
    onClick(cmdExit, [this] { leave(); });
}

// Looks up the tests for the code as typed, lists them and copies the items under that code. When
// nothing matches, it leaves the list and the copy as they were and warns, except for a single
// blank.
void ManualScoreWindow::lookUp()
{
    const QString typed = txtKodeTes->text();
    const Records tests = manualTests(db(), m_kind, typed);
    if (tests.empty()) {
        if (typed != " ")
            showWarning(m_kind.notFound);
        return;
    }
    DG1(tests);
    copyItems(db(), typed);
    // The copy starts the items afresh: no raw score typed before is left to save.
    cmdSimpan->setEnabled(false);
}

// Runs the lookup along with the change, so the list of tests may be showing afterwards; callers
// that don't want it hide it themselves.
void ManualScoreWindow::setCode(const QString& KodeTes)
{
    txtKodeTes->setText(KodeTes);
    lookUp();
}

// Enter accepts the first test that matches the typed code and puts its full code in the box.
// Without a match the grids are hidden and the focus stays.
void ManualScoreWindow::takeFirstTest()
{
    setAllVisible({DataGrid1, DataGrid2, DataGrid3}, false);
    const Records tests = manualTests(db(), m_kind, txtKodeTes->text());
    if (tests.empty())
        return;
    const Record& test = tests.front();
    setCode(test["KodeTes"].text());
    // setCode() has just shown the list again through lookUp(), so hiding it at the top of the
    // method is not enough.
    DataGrid1->hide();
    txtMapel->setText(test["NamaMP"].text());
    txtKelas->setText(test["Kelas"].text());
    txtSemester->setText(test["Semester"].text());
    txtTanggalTes->setText(test["TanggalTest"].text());
    openAndFocus(txtPararel);
}

void ManualScoreWindow::listTests()
{
    DG1(manualTests(db(), m_kind, txtKodeTes->text()));
    focusOn(DataGrid1);
}

void ManualScoreWindow::DG1(const Records& tests)
{
    std::vector<Grid::Entry> entries;
    for (const Record& test : tests)
        entries.push_back(
            {test["KodeTes"].text(),
             {test["KodeTes"].text(), test["NamaMP"].text(), test["TanggalTest"].text(), test["Kelas"].text(),
              test["Semester"].text(), test["JumlahInd"].text(), test["BentukTes"].text()}});
    DataGrid1->setEntries(std::move(entries));
    DataGrid1->show();
}

// Takes over the test picked from the list. The grids are hidden after setCode(), because its
// lookup shows the list of tests again.
void ManualScoreWindow::TampilkanData(const Record& test)
{
    txtKelas->setText(test["Kelas"].text());
    txtSemester->setText(test["Semester"].text());
    setCode(test["KodeTes"].text());
    txtMapel->setText(test["NamaMP"].text());
    txtTanggalTes->setText(test["TanggalTest"].text());
    setAllVisible({DataGrid1, DataGrid2, DataGrid3}, false);
    setAllEnabled({cmdBaru, cmdSimpan}, false);
    openAndFocus(txtPararel);
}

void ManualScoreWindow::KondisiRecordKosong()
{
    cmdExit->setEnabled(true);
    cmdBaru->setText("Batal");
    txtKodeTes->setLocked(false);
    setAllLocked({txtMapel, txtKelas, txtSemester, txtTanggalTes, txtKompetensi, cmbNoKomp}, true);
    for (TextBox* box : {txtKelas, txtSemester, txtMapel, txtKompetensi})
        box->clear();
    cmbNoKomp->setText({});
    for (TextBox* box : {txtTanggalTes, txtPararel, txtNamaPeserta, txtNoPeserta})
        box->setText(" ");
    // With no student held, save() returns at once and entry() has no NIS.
    m_student.reset();
}

// Rebuilds the list of recorded scores for the test, class and group now in the boxes. It runs
// when a group is entered and again after a save.
void ManualScoreWindow::DG4()
{
    std::vector<Grid::Entry> entries;
    for (const Record& row : recordedScores(db(), txtKodeTes->text(), txtKelas->text(), txtPararel->text())) {
        QStringList cells = {row["Nama"].text()};
        if (m_kind.showsExamNumber)
            cells.prepend(row["NoPeserta"].text());
        for (int k = 1; k <= 5; ++k)
            cells << shown(row["NilaiKomp" + QString::number(k)]);
        entries.push_back({row["rowid"].text(), cells});
    }
    DataGrid4->setEntries(std::move(entries));
    DataGrid4->setCaption("NILAI YG.SUDAH TERCATAT DI KELAS: " + txtKelas->text() + " / " + txtPararel->text());
    const Records tests = manualTests(db(), m_kind, txtKodeTes->text());
    // A missing test or an unreadable count becomes 0, which hides no column below.
    const int count = tests.empty() ? 0 : static_cast<int>(tests.front()["JumlahInd"].number().value_or(0));
    const int first = m_kind.showsExamNumber ? 2 : 1;
    // Shows as many KD columns as the test has indicators. With a count of 3 and exam numbers
    // shown, first is 2, so columns 5 and 6 (KD.4 and KD.5) are hidden. A count outside 1 to 5
    // leaves all five visible.
    for (int k = 1; k <= 5; ++k)
        DataGrid4->view()->setColumnHidden(first + k - 1, count >= 1 && count <= 5 && k > count);
    DataGrid4->show();
}

void ManualScoreWindow::enterGroup()
{
    std::vector<Grid::Entry> entries;
    for (const Student& student : studentsInEntryOrder(db(), txtKelas->text(), txtPararel->text()))
        entries.push_back(
            {student.NIS, {student.NIS, student.NoPeserta, student.Namalengkap, student.Kelas, student.Pararel}});
    DataGrid2->setEntries(std::move(entries));
    DataGrid2->show();
    DataGrid3->hide();
    cmdBaru->setText("Batal");
    cmdBaru->setEnabled(true);
    cmdSimpan->setEnabled(false);
    // The student picked before may belong to another group, so a new pick is required before
    // anything can be saved.
    m_student.reset();
    DG4();
    focusOn(DataGrid2);
}

void ManualScoreWindow::pickStudent(const QString& NIS)
{
    cmdSimpan->setEnabled(false);
    // The items are copied by lookUp(); without that copy there would be nothing to enter scores
    // for.
    if (!hasCopiedItems(db(), txtKodeTes->text()))
        return showWarning("Data Tes masih kosong...!", "Peringatan");
    const auto student = findStudent(db(), NIS);
    // The class and group are compared as the register's list found them, whatever their letter case.
    const auto differs = [](const QString& stored, const QString& shown) {
        return stored.compare(shown, Qt::CaseInsensitive) != 0;
    };
    // The student is read afresh by NIS and must still be in the class and group on screen, since
    // the boxes may have changed after the list was filled.
    if (!student || differs(student->Kelas, txtKelas->text()) || differs(student->Pararel, txtPararel->text())) {
        DataGrid2->hide();
        return showWarning("Belum ada data siswa yang tercatat di kelas " + txtKelas->text() + "/" +
                           txtPararel->text() + ". Silahkan keyup periksa data Buku Induk Siswa.");
    }
    // From here entry() has a NIS, yet saving stays disabled until an indicator is chosen.
    m_student = student;
    txtNoPeserta->setText(student->NoPeserta);
    txtNamaPeserta->setText(student->Namalengkap);
    DataGrid2->hide();
    txtNamaPeserta->setEnabled(true);
    txtNamaPeserta->setLocked(false);
    const auto test = readOneStepTest(db(), txtKodeTes->text());
    // ulangan is the test's number of indicators, or 0 when the test or its count cannot be read.
    // The picker then offers 1 up to that number, or nothing for 0.
    ulangan = test ? static_cast<int>((*test)["JumlahInd"].number().value_or(0)) : 0;
    QStringList numbers;
    for (int n = 1; n <= ulangan; ++n)
        numbers << QString::number(n);
    // Read before the picker is refilled, so that the competence shown is that of the indicator
    // chosen for the previous student.
    const QString chosen = cmbNoKomp->text();
    cmbNoKomp->refill(numbers);
    if (test && QStringList({"1", "2", "3", "4", "5"}).contains(chosen))
        txtKompetensi->setText((*test)["Komp" + chosen].text());
    openAndFocus(cmbNoKomp);
}

// Loads the items of the chosen indicator into the grid and opens the way to saving. The
// competence text changes only for 1 to 5, because the number becomes part of the column name: "2"
// reads Komp2.
void ManualScoreWindow::chooseIndicator()
{
    const QString n = cmbNoKomp->text().trimmed();
    if (const auto test = readOneStepTest(db(), txtKodeTes->text());
        test && QStringList({"1", "2", "3", "4", "5"}).contains(n))
        txtKompetensi->setText((*test)["Komp" + n].text());
    cmdHapus->setEnabled(false);
    txtKompetensi->setEnabled(true);
    txtKompetensi->setLocked(true);
    std::vector<Grid::Entry> entries;
    // The row's key is NoSoal, which editItem() receives back to find the item.
    for (const Record& item : startIndicator(db(), m_kind, txtKodeTes->text(), cmbNoKomp->text()))
        entries.push_back(
            {item["NoSoal"].text(),
             {item["NoKomp"].text(), item["NoSoal"].text(), plainNumber(item["SkorMax"].number()),
              plainNumber(item["Skor"].number())}});
    DataGrid3->setEntries(std::move(entries));
    DataGrid3->show();
    DlgKetentuan().showModal();
    // Only now do the raw scores on screen belong to the student picked.
    cmdSimpan->setEnabled(m_student.has_value());
    focusOn(cmdSimpan);
}

// Stores a typed maximum or raw score at once, without waiting for save(). Edits in the other two
// columns are ignored.
void ManualScoreWindow::editItem(const QString& key, int column, const QString& text)
{
    if (column == maximumColumn || column == rawScoreColumn)
        setItemValue(db(), txtKodeTes->text(), key, column == maximumColumn ? "SkorMax" : "Skor", leadingNumber(text));
}

// Goes back to the test code. Unlike stepBackFromIndicator(), it also empties the indicator picker
// and the competence, which belong to the test being left.
void ManualScoreWindow::stepBackFromGroup()
{
    setAllVisible({DataGrid1, DataGrid2, DataGrid3}, false);
    cmbNoKomp->setItems({});
    for (TextBox* box : {txtPararel, txtNamaPeserta, txtNoPeserta, txtKompetensi})
        box->setText(" ");
    m_student.reset();
    txtKodeTes->setEnabled(true);
    setAllEnabled({cmdHapus, cmdSimpan}, false);
    focusOn(txtKodeTes);
}

// Goes back to the group while keeping the test, its indicators and the competence text. The
// student is dropped, since another group may follow.
void ManualScoreWindow::stepBackFromIndicator()
{
    for (TextBox* box : {txtPararel, txtNamaPeserta, txtNoPeserta})
        box->setText(" ");
    m_student.reset();
    setAllVisible({DataGrid1, DataGrid2, DataGrid3}, false);
    setAllEnabled({cmdHapus, cmdSimpan}, false);
    openAndFocus(txtPararel);
}

// Gathers what identifies the score. The NIS comes from the student picked, the rest from the
// boxes as they read now.
ManualEntry ManualScoreWindow::entry() const
{
    return {
        .KodeTes = txtKodeTes->text(),
        .kelas = txtKelas->text(),
        .Pararel = txtPararel->text(),
        .NamaMP = txtMapel->text(),
        .Semester = txtSemester->text(),
        .TanggalTest = txtTanggalTes->text(),
        .NoPeserta = txtNoPeserta->text(),
        .Nama = txtNamaPeserta->text(),
        .NIS = m_student ? m_student->NIS : QString(),
        .NoKomp = cmbNoKomp->text(),
    };
}

void ManualScoreWindow::save()
{
    if (!m_student)
        return;
    // No refusal at all is turned into NoItems, because both go on to the refresh below. The other
    // three refusals warn and return, leaving the entry on screen to be corrected.
    const auto refused = saveManualScore(db(), m_kind, entry()).value_or(ManualRefused{ManualRefusal::NoItems});
    switch (refused.kind) {
    case ManualRefusal::RowOfAnother:
        return showWarning(refused.reason);
    case ManualRefusal::NoMaximumOrWeight:
        return showWarning("Skor maksimum dan bobot setiap butir soal harus ditetapkan sebagai panduan pensekoran.");
    case ManualRefusal::NoScoreTable:
        return showWarning("Nilai tidak tersimpan.");
    case ManualRefusal::NoItems:
        break;
    }
    DG4();
    DataGrid3->hide();
    // The student list comes back with the focus, so the next student of the same group can be
    // picked directly.
    setAllVisible({DataGrid2, DataGrid4}, true);
    cmdBaru->setText("Baru");
    cmdBaru->setEnabled(true);
    cmdUbah->setEnabled(false);
    focusOn(DataGrid2);
}

void ManualScoreWindow::startAgain()
{
    setAllVisible({DataGrid1, DataGrid2, DataGrid3, DataGrid4}, false);
    KondisiRecordKosong();
    cmdSimpan->setEnabled(false);
    // An empty code still runs a lookup, which can show the list of tests; hence the hide() that
    // follows.
    setCode({});
    DataGrid1->hide();
    openAndFocus(txtKodeTes);
}

void ManualScoreWindow::leave()
{
    // For kinds with this flag, leaving marks the test in the code box, whether or not a score was
    // saved in this session.
    if (m_kind.marksTested)
        markEssayTested(db(), txtKodeTes->text());
    close();
}

} // namespace sorandi::editions
