/*
 * Leads a teacher by Enter from box to box, from the subject to the semester, then to a test line
 * or an aspect, and prints the class report of what was chosen. Between events the state lives in
 * the boxes and in a few fields: the subject numbers, the variant code and the type codes.
 * choice() gathers these into one JuniorChoice for the listing, preparing and posting functions,
 * so a handler must bring them up to date before calling it. Printing lists the tests, announces
 * them, prepares the ledger, checks for a refusal, posts the scores and only then draws the pages.
 */
#include "editions/juniorreport/junior_report_window.h"

#include "domain/dates.h"
#include "domain/numbers.h"
#include "domain/roster.h"
#include "domain/subjects.h"
#include "editions/juniorreport/junior_report_print.h"

#include <QTableView>

namespace sorandi::editions {
namespace {

// Shared by three cases: no scored test for the boxes, no planned test for the subject and class,
// and a print asked for a model that is neither concept nor attitude.
const QString noTests = "Tidak ada Tagihan Mata Pelajaran dimaksud! Check kembali data Anda!";

/// In characters, for the grids' aspect columns.
constexpr int aspectWidth = 36;

QString testDate(const JuniorTest& test)
{
    return formatDate(test.date, "dd-mmm-yyyy");
}

// The number counts from 1 in listing order. The text ends without a full stop because
// weighByHand() appends its own, followed by the request for a weight.
QString testLine(const JuniorChoice& chosen, int number, const JuniorTest& test)
{
    return "Tagihan ke : " + printedNumber(number) + ". Tipe Tagihan : " + chosen.model +
           ". Jenis Tagihan : " + test.JenisTagihan + ". Kode Tes : " + test.KodeTes +
           ". Tanggal Tes : " + testDate(test);
}

// Shown by prepare() when lacksCompetencyRows() holds, which concerns the rows of the competency
// table and not a count of the students themselves.
QString classGroupError(const JuniorChoice& chosen)
{
    return "KESALAHAN PARAREL KELAS!. Tidak ditemukan data siswa di kelas " + chosen.Kelas +
           " dengan pararel (rombongan belajar) " + chosen.Pararel + ". Chek data Anda. ";
}

} // namespace

FrmCetakTesMataMP::FrmCetakTesMataMP(Context& context)
    : ChildWindow(context, "Laporan Semua Tagihan per Mata Ajaran")
{
    layOut();
    wireChain();
}

void FrmCetakTesMataMP::layOut()
{
    showClock("dd-mmm-yyyy");
    cmbMapel->setItems(subjectNames(db()));
    // These start hidden and appear when a step needs them: a variant box in pickSubject(), the
    // duty code in TampilkanKodeMP(), the semester notice in listScoredTests(), the grids when
    // they are filled. Some hidden boxes are still written to, such as txtNoAspek in
    // chooseAspectRow().
    setAllVisible({cmbAgama, cmbSEN, cmbKET, txtSemester2, Label2, cmbKodeMP, txtNoAspek, Text4, DataGrid1, DataGrid2,
                   txtNamaGuru, Text1, Text3, Text5, txtNoAbs, txtKodeTabel, txtNoKD, ProgressBar1},
                  false);
    // The handlers fill these boxes themselves, so the user may read but not edit them.
    setAllLocked({txtKodeMP, txtSemester2, Text2, txtNoAspek, Text4}, true);
    setBody(Column{
        Group{"Laporan Semua Tagihan Belajar ( Kognitif, Psikomotorik, Afektif)  per Mata Ajaran",
              Form{
                  {"Mata Ajaran", Row{cmbMapel, cmbAgama, cmbSEN, cmbKET, txtKodeMP, Stretch{}}},
                  {"Kelas", Row{cmbKelasi, "Pararel/Rb.Bel.", cmbPararel, Stretch{}}},
                  {"Tipe Tagihan", Row{cmbModelTes, "Semester", cmbSemester, txtSemester2, Stretch{}}},
                  {"Aspek Penilaian", Row{txtAspek, txtNoAspek, Text4, Stretch{}}},
                  {"Topik/Materi Komp. Dasar", cmbKD},
                  {"", Row{Label2, cmbKodeMP, Stretch{}}},
              }},
        DataGrid2,
        DataGrid1,
        ProgressBar1,
        ButtonBar{"No. MP", Text2, Stretch{}, cmdCetak, cmdPrint, cmdKeluar},
    });
    DataGrid1->setColumns({{"Aspek", 40}});
    DataGrid1->fixColumnWidths();
    cmbKD->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FrmCetakTesMataMP::wireChain()
{
    onEnter(cmbMapel, [this] { pickSubject(); });
    onEnter(cmbAgama, [this] { pickVariant(VariantBox::Religion); });
    onEnter(cmbSEN, [this] { pickVariant(VariantBox::Arts); });
    onEnter(cmbKET, [this] { pickVariant(VariantBox::Skills); });
    onEnter(cmbKelasi, [this] { pickClass(); });
    onEnter(cmbPararel, [this] { focusOn(cmbModelTes); });
    onEnter(cmbModelTes, [this] { pickModel(); });
    onEnter(cmbSemester, [this] { listScoredTests(); });
    // A click chooses a line; a double-click chooses it and goes on to the aspects, as Enter alone does.
    onRowClick(DataGrid2, [this](const QString& key) { chooseTestRow(key); });
    onDoubleClick(DataGrid2, [this](const QString& key) {
        chooseTestRow(key);
        TampilkanAspek();
    });
    onKey(DataGrid2->view(), Qt::Key_Return, [this] { TampilkanAspek(); });
    // A teacher who works by keys chooses the highlighted line of either grid with Space, as a click does.
    onKey(DataGrid2->view(), Qt::Key_Space, [this] {
        if (const std::optional<QString> key = DataGrid2->currentKey())
            chooseTestRow(*key);
    });
    onKey(DataGrid1->view(), Qt::Key_Space, [this] {
        if (const std::optional<QString> key = DataGrid1->currentKey())
            chooseAspectRow(*key);
    });
    // The duty code is the last box of a group subject's chain: the print button comes next, and is enabled again
    // after an earlier print found nothing, as a row choice does.
    onEnter(cmbKodeMP, [this] {
        // A group subject is chosen by its duty code and has no KD picked here, so a dash replaces
        // whatever KD an earlier choice left in the box that choice() reads.
        cmbKD->setText("-");
        cmdCetak->setEnabled(!refusesAttitude());
        focusOn(cmdCetak);
    });
    onEnter(txtAspek, [this] { confirmAspect(); });
    onEnter(cmbKD, [this] { confirmKD(); });
    onClick(cmdPrint, [this] { listPlannedTests(); });
    onRowClick(DataGrid1, [this](const QString& key) { chooseAspectRow(key); });
    onClick(cmdCetak, [this] { printReport(); });
    onClick(cmdKeluar, [this] { close(); });
}

// A subject with variants, such as religion, first needs one of the three variant boxes, and
// pickVariant() then supplies the code. Other subjects get code and number at once and go straight
// to the class.
void FrmCetakTesMataMP::pickSubject()
{
    // Cleared first because refusesAttitude() compares this number: without the reset, a subject
    // that gets no number here would inherit the refusal of the one picked before.
    nomorMapel = 0;
    const QString subject = cmbMapel->text();
    const std::optional<VariantBox> box = variantBoxOf(subject);
    const std::pair<VariantBox, Picker*> boxes[] = {
        {VariantBox::Religion, cmbAgama}, {VariantBox::Arts, cmbSEN}, {VariantBox::Skills, cmbKET}};
    // An empty optional equals none of the three values, so a subject without variants hides all
    // the boxes, and one with variants shows just its own.
    for (const auto& [which, picker] : boxes)
        picker->setVisible(box == which);
    if (box) {
        nomorMapel = static_cast<int>(*box);
        for (const auto& [which, picker] : boxes)
            if (which == *box)
                openAndFocus(picker);
        return;
    }

    const std::optional<QString> code = juniorSubjectCode(db(), subject);
    if (!code)
        return openAndFocus(cmbKelasi);
    txtKodeMP->setText(*code);
    vEkstensi = txtKodeMP->text();
    nomorMapel = subjectNumber(db(), subject);
    openAndFocus(cmbKelasi);
}

void FrmCetakTesMataMP::pickVariant(VariantBox box)
{
    const Picker* picker = box == VariantBox::Religion ? cmbAgama : box == VariantBox::Arts ? cmbSEN : cmbKET;
    // A text that the box does not know keeps the code shown, as an empty one does.
    if (const std::optional<QString> code = variantCodeOf(box, picker->text()))
        txtKodeMP->setText(*code);
    // Taken from the box and not from the lookup, so that vEkstensi agrees with the code on
    // display even when the variant's text was not recognised.
    vEkstensi = txtKodeMP->text();
    openAndFocus(cmbKelasi);
}

void FrmCetakTesMataMP::pickClass()
{
    cmbPararel->setItems(groupsOfClass(db(), cmbKelasi->text()));
    openAndFocus(cmbPararel);
}

// Judges by nomorMapel, which pickSubject() sets, and not by vNoMapel, which is read later from
// the catalogue. A number of 0 does not refuse unless the limit itself were 0 or less.
bool FrmCetakTesMataMP::refusesAttitude() const
{
    return cmbModelTes->text() == JuniorModel::Attitude && nomorMapel >= JuniorNumber::FirstWithoutAttitude;
}

void FrmCetakTesMataMP::pickModel()
{
    const QString model = cmbModelTes->text();
    // Only these two models set the type codes; with another text the earlier codes stay. The KD
    // box is hidden until chooseTestRow() shows it again with the KD of the chosen line.
    if (model == JuniorModel::Concept || model == JuniorModel::Attitude) {
        vTipe = olderTypeCode(model == JuniorModel::Concept ? TestType::Concept : TestType::Attitude);
        typeCode = vTipe;
        cmbKD->hide();
    }
    // The subject takes no attitude tests, so the later boxes and the print button are closed and
    // the focus goes to the exit button.
    if (refusesAttitude()) {
        showInformation("Tidak ada pengukuran Sikap/Minat untuk kegiatan Ekstra-Kurikuler");
        setAllEnabled({txtAspek, cmbKD, cmbPararel, cmdCetak, cmbSemester}, false);
        return focusOn(cmdKeluar);
    }
    openAndFocus(cmbSemester);
}

// Lists the lines that have scores for the present boxes, filtered by typeCode. That code is set
// by pickModel() and changed again by leaveTypeCode() after a test listing, so the outcome depends
// on what ran before.
void FrmCetakTesMataMP::listScoredTests()
{
    const JuniorChoice chosen = choice();
    const Records rows = scoredTestLines(db(), chosen, typeCode, txtKodeMP->text());
    if (rows.empty())
        return showInformation(noTests);
    DataGrid1->hide();
    DG2(rows);
    txtSemester2->setVisible(chosen.semester() == Semester::Second);
    focusOn(DataGrid2);
}

// The layout follows vTipe and not the model box: a concept type adds the KD and test code
// columns. The columns and the field names below must keep the same order, since showLines() fills
// the cells by position.
void FrmCetakTesMataMP::DG2(const Records& rows)
{
    const bool byKD = vTipe == olderTypeCode(TestType::Concept);
    DataGrid2->setCaption(byKD ? "Data Tagihan, Aspek Penilaian dan Topik/Materi - (lakukan perhitungan per "
                                 "Topik/Materi per Aspek Penilaian)"
                               : "Data Tagihan dan Aspek Penilaian - (lakukan perhitungan per Aspek Penilaian)");
    // The aspect column holds the longest aspect of the edition, "Pengolahan dan Pemanfaatan Informasi".
    std::vector<Grid::Column> columns = {Grid::centred("Pararel", 5), {"Aspek Penilaian", aspectWidth}};
    if (byKD)
        columns.insert(columns.end(), {{"Topik / Materi KD", 50}, {"Kode Tes", 10}});
    DataGrid2->setColumns(columns);
    DataGrid2->fixColumnWidths();

    QStringList fields = {"Pararel", "Aspek"};
    if (byKD)
        fields << "KD" << "KodeTes";
    showLines(DataGrid2, rows, fields);
}

// Each entry's key is the row's index in m_lines, so the third row has key "2" and chooseTestRow()
// finds it with m_lines.at(2). Since m_lines is replaced on each call, keys from an earlier
// filling must not be used afterwards.
void FrmCetakTesMataMP::showLines(Grid* grid, const Records& rows, const QStringList& fields)
{
    m_lines = rows;
    std::vector<Grid::Entry> entries;
    for (int index = 0; const Record& row : rows) {
        QStringList cells;
        // A field that the record lacks becomes an empty cell, which keeps the later cells under
        // their own column heads.
        for (const QString& field : fields)
            cells << (row.has(field) ? row[field].text() : "");
        entries.push_back({QString::number(index++), cells});
    }
    grid->setEntries(std::move(entries));
    grid->show();
}

// Sets only the heads and the caption. TampilkanAspek() supplies the entries, keyed by aspect
// name, so m_lines is left alone.
void FrmCetakTesMataMP::DG1()
{
    DataGrid1->setCaption(cmbMapel->text());
    DataGrid1->setColumns({{"Aspek", 40}});
    DataGrid1->fixColumnWidths();
    DataGrid1->show();
}

void FrmCetakTesMataMP::DG3(Grid* grid, const Records& rows)
{
    grid->setColumns({Grid::centred("Pararel", 5), {"Aspek", aspectWidth}});
    grid->fixColumnWidths();
    showLines(grid, rows, {"Pararel", "Aspek"});
}

void FrmCetakTesMataMP::DG21(const Records& rows)
{
    DataGrid2->setColumns({{"Tipe Tagihan", 16}, {"Aspek", aspectWidth}, {"Topik KD", 40}, {"Kode Tes", 8}});
    DataGrid2->fixColumnWidths();
    showLines(DataGrid2, rows, {"Tipe", "Aspek", "KD", "KodeTes"});
}

// Takes over the aspect, KD and variant of one listed test and makes the report ready to print.
// The variant is looked up before the boxes change, so when none is found the error leaves the
// boxes and the list as they were.
void FrmCetakTesMataMP::chooseTestRow(const QString& key)
{
    const Record line = m_lines.at(key.toUInt());
    readSubjectNumber();

    // The boxes still hold the previous aspect and KD at this point, so the lookup works on a copy
    // of the choice that carries those of the clicked line.
    JuniorChoice ofLine = choice();
    ofLine.Aspek = line["Aspek"].text();
    ofLine.KD = line["KD"].text();
    // The variant of the picked test itself: other tests of the aspect and KD may be of another variant.
    const std::optional<QString> variant = scoredVariant(db(), ofLine, line["KodeTes"].text());
    if (!variant)
        return showError(
            "Tidak ditemukan rekapitulasi data nilai Mata pelajaran dimaksud. Cek kembali data Anda!", "DATA ERROR");

    txtAspek->setText(line["Aspek"].text());
    cmbKD->setText(line["KD"].text());
    cmbKD->show();
    DataGrid2->hide();
    // From here on choice() passes the variant under which this test was scored, in place of the
    // code set by the subject or variant box.
    vEkstensi = *variant;
    DataGrid1->hide();
    cmdCetak->setEnabled(!refusesAttitude());
    focusOn(cmdCetak);
}

void FrmCetakTesMataMP::readSubjectNumber()
{
    // A subject without a catalogue row keeps the number read before.
    if (const std::optional<Value> number = findSubjectNumber(db(), cmbMapel->text())) {
        vNoMapel = number->integer();
        Text2->setText(number->text());
    }
}

// Swaps the test list for the subject's aspects. The catalogue number must be read before the
// comparison, because it decides whether the subject is chosen by duty code.
void FrmCetakTesMataMP::TampilkanAspek()
{
    DataGrid2->hide();
    DG1();
    std::vector<Grid::Entry> aspects;
    for (const QString& aspect : juniorAspects(db(), cmbMapel->text()))
        aspects.push_back({aspect, {aspect}});
    // The key is the aspect's name and not an index, which is what chooseAspectRow() looks up.
    DataGrid1->setEntries(std::move(aspects));
    readSubjectNumber();
    if (vNoMapel < JuniorNumber::FirstWithoutPosting)
        txtSemester2->hide();
    else
        TampilkanKodeMP();
    focusOn(txtAspek);
}

// Offers the duty codes of a group subject for the class, with the first one preselected. The
// dashes stand in for an aspect and a subject code until others are chosen. When there are no
// codes, the warning ends the method before the duty code box is filled or shown.
void FrmCetakTesMataMP::TampilkanKodeMP()
{
    txtSemester2->hide();
    txtAspek->setText("-");
    txtKodeMP->setText("-");
    // Any model other than attitude counts as concept here.
    vTipe = olderTypeCode(cmbModelTes->text() == JuniorModel::Attitude ? TestType::Attitude : TestType::Concept);
    const QStringList codes = groupDutyCodes(db(), cmbMapel->text(), cmbKelasi->text(), vTipe);
    if (codes.isEmpty())
        return showWarning("Data Tes : " + cmbMapel->text() + "  --> TIDAK DITEMUKAN!");
    cmbKodeMP->setItems(codes);
    cmbKodeMP->setText(codes.front());
    setAllVisible({cmbKodeMP, Label2}, true);
    openAndFocus(cmbKodeMP);
}

// For a concept report it loads the KDs of the variant in vEkstensi and proposes the first;
// without KDs the box keeps its content. For attitude the KD box is disabled and a missing planned
// test is only warned of. Other models do nothing here.
void FrmCetakTesMataMP::confirmAspect()
{
    const QString model = cmbModelTes->text();
    if (model == JuniorModel::Concept) {
        const QStringList KDs = juniorKDs(db(), vEkstensi);
        if (KDs.isEmpty())
            return;
        cmbKD->setItems(KDs);
        cmbKD->setText(KDs.front());
    } else if (model == JuniorModel::Attitude) {
        cmbKD->setEnabled(false);
        if (!hasPlannedTest(db(), choice(), olderTypeCode(TestType::Attitude), false))
            showWarning("Data Tes : " + cmbMapel->text() + "  bertipe Sikap/Minat (Afektif) dengan Aspek :  " +
                        txtAspek->text() + " (" + cmbKD->text() + ")  --> TIDAK DITEMUKAN!");
    }
}

// Checks only whether a planned test exists and warns if not; it changes no box or field. Practice
// is checked for just the three subjects named below, and any other combination passes silently.
void FrmCetakTesMataMP::confirmKD()
{
    const QString subject = cmbMapel->text();
    const QString model = cmbModelTes->text();
    QString type;
    QString phrase;
    if (model == JuniorModel::Concept) {
        type = olderTypeCode(TestType::Concept);
        phrase = "  bertipe Pemahaman/Penguasaan Konsep (Kognitif) dengan Aspek :  ";
    } else if (model == JuniorModel::Practice &&
               QStringList{"Pendidikan Jasmani", "Keterampilan", "Kesenian"}.contains(subject)) {
        type = olderTypeCode(TestType::Practice);
        phrase = "  bertipe Praktik (Psikomotorik) dengan Aspek :  ";
    } else {
        return;
    }
    if (!hasPlannedTest(db(), choice(), type, true))
        showWarning("Data Tes : " + subject + phrase + txtAspek->text() + " (" + cmbKD->text() +
                    ")  --> TIDAK DITEMUKAN!");
}

// Asks by subject and class alone, so the group, semester and model in the boxes do not narrow the
// list. The lines go through DG2() and can be chosen like the scored ones.
void FrmCetakTesMataMP::listPlannedTests()
{
    const Records rows = plannedTestLines(db(), cmbMapel->text(), cmbKelasi->text());
    if (rows.empty())
        return showInformation(noTests);
    // The semester-2 notice of a listing stays: this list is of every semester.
    DG2(rows);
    focusOn(txtAspek);
}

// The key is an aspect name from TampilkanAspek(). An aspect that is not found changes nothing.
void FrmCetakTesMataMP::chooseAspectRow(const QString& key)
{
    const std::optional<JuniorAspect> aspect = findJuniorAspect(db(), cmbMapel->text(), key);
    if (!aspect)
        return;
    txtAspek->setText(aspect->Aspek);
    // Where the subject has variants, and for Ekonomi, the code on display decides; otherwise the
    // aspect brings its own code.
    const bool variantShown = variantBoxOf(cmbMapel->text()) || cmbMapel->text() == "Ekonomi";
    vEkstensi = variantShown ? txtKodeMP->text() : aspect->KODEMP;
    txtNoAspek->setText(aspect->NOASPEK);
    DataGrid1->hide();
}

// A snapshot: later changes to the boxes do not reach it. It carries both subject numbers,
// nomorMapel from the subject box and vNoMapel from the latest catalogue reading, so callers that
// depend on the latter refresh it first.
JuniorChoice FrmCetakTesMataMP::choice() const
{
    return {.NamaMP = cmbMapel->text(),
            .religion = cmbAgama->text(),
            .nomorMapel = nomorMapel,
            .vNoMapel = vNoMapel,
            .Ekstensi = vEkstensi,
            .Kelas = cmbKelasi->text(),
            .Pararel = cmbPararel->text(),
            .semesterText = cmbSemester->text(),
            .model = cmbModelTes->text(),
            .Aspek = txtAspek->text(),
            .KD = cmbKD->text()};
}

void FrmCetakTesMataMP::tellOfNoTests(const JuniorChoice& chosen, TestListing listing)
{
    const QString inGroup = " di kelas " + chosen.Kelas + " RB : " + chosen.Pararel + " yang tercatat disini.";
    QString ending;
    switch (listing) {
    case TestListing::Konsep:
        ending = " dengan materi " + chosen.KD + inGroup;
        break;
    case TestListing::Sikap:
        ending = " yang tercatat di kelas  " + chosen.Kelas + " RB : " + chosen.Pararel + " yang tercatat di sini.";
        break;
    case TestListing::Bobot:
    case TestListing::BobotKD:
        ending = " dengan materi " + chosen.KD + " yang tercatat disini.";
        break;
    case TestListing::Praktik:
        ending = inGroup;
        break;
    }
    // Nothing can be printed for this choice, so the button stays off until a test line or a duty
    // code is chosen.
    cmdCetak->setEnabled(false);
    showWarning("Belum ada tagihan bertipe " + chosen.model + "  yang beraspek penilaian : " + chosen.Aspek + ending);
    focusOn(cmdKeluar);
}

void FrmCetakTesMataMP::confirmEach(const JuniorChoice& chosen, const std::vector<JuniorTest>& tests)
{
    for (int number = 1; const JuniorTest& test : tests)
        showInformation(testLine(chosen, number++, test), "Konfirmasi Data Tagihan");
}

// Returns false after the warning when the list is empty, and the caller must then stop and drop
// m_tests. With tests it tells their number; concept and practice listings also confirm them one
// by one, so 12 tests mean 13 messages.
bool FrmCetakTesMataMP::announce(const JuniorChoice& chosen, TestListing listing,
                                 const std::vector<JuniorTest>& tests)
{
    if (tests.empty()) {
        tellOfNoTests(chosen, listing);
        return false;
    }
    const QString found = "Ditemukan " + printedNumber(static_cast<double>(tests.size())) +
                          " buah Tagihan Mata Pelajaran : " + chosen.NamaMP +
                          ", beraspek penilaian : " + chosen.Aspek;
    switch (listing) {
    case TestListing::Konsep:
        showWarning(found + ", dengan materi " + chosen.KD + " di kelas " + chosen.Kelas + " RB : " + chosen.Pararel +
                    " yang tercatat disini.");
        confirmEach(chosen, tests);
        break;
    case TestListing::Sikap:
        showMessage(found + ", dengan materi " + chosen.KD + " di kelas  " + chosen.Kelas + " RB : " + chosen.Pararel +
                    ". Harga (bobot) untuk masing-masing tagihan tsb. adalah 1!");
        break;
    case TestListing::Praktik:
        showWarning(found + ", di kelas " + chosen.Kelas + " RB : " + chosen.Pararel + " yang tercatat disini.");
        confirmEach(chosen, tests);
        break;
    case TestListing::Bobot:
        showMessage(found + ".  Masukkan harga (bobot) untuk masing-masing tagihan tsb.!");
        break;
    case TestListing::BobotKD:
        showMessage(found + ", dengan materi " + chosen.KD + ". Masukkan harga (bobot) untuk masing-masing tagihan tsb.!");
        break;
    }
    return true;
}

void FrmCetakTesMataMP::PembobotanTes()
{
    weighByHand(TestListing::Bobot);
}

void FrmCetakTesMataMP::PembobotanTesKD()
{
    weighByHand(TestListing::BobotKD);
}

// Asks for a weight for each listed test and stores it, then keeps the weighed tests in m_tests.
// An empty listing clears m_tests and asks nothing.
void FrmCetakTesMataMP::weighByHand(TestListing listing)
{
    const JuniorChoice chosen = choice();
    const std::vector<JuniorTest> tests = listTests(db(), chosen, listing);
    leaveTypeCode(chosen, listing, tests);
    if (!announce(chosen, listing, tests)) {
        m_tests.clear();
        return;
    }
    for (int number = 1; const JuniorTest& test : tests) {
        std::optional<int> weight;
        // Text that parseWeight() does not accept brings the same question again, under the same
        // number, since the number grows only after a weight is stored.
        while (!weight) {
            const std::optional<QString> typed = askText(
                testLine(chosen, number, test) + ". Masukkan BOBOT (Harga) Tes ini : ", "Pembobotan Tes");
            // Cancel ends the weighing: what is stored stays, and the lists stay as they were.
            if (!typed)
                return;
            weight = parseWeight(*typed);
        }
        // Stored at once and not at the end: if the user cancels at the third of five tests, the
        // first two keep their new weights.
        storeWeight(db(), test.KodeTes, *weight);
        ++number;
    }
    // Read again from the database, because the tests listed above were fetched before the new
    // weights were stored.
    m_tests = weighedTests(db(), chosen, listing);
    if (listing == TestListing::BobotKD && m_tests.empty()) {
        showMessage("kosong");
        cmdCetak->setEnabled(false);
        focusOn(cmdKeluar);
    }
}

void FrmCetakTesMataMP::DaftarTagihanPraktik()
{
    const JuniorChoice chosen = choice();
    const std::vector<JuniorTest> tests = listTests(db(), chosen, TestListing::Praktik);
    leaveTypeCode(chosen, TestListing::Praktik, tests);
    if (!announce(chosen, TestListing::Praktik, tests)) {
        m_tests.clear();
        return;
    }
    // All the equal weights are written in one transaction, unlike the weights typed by hand,
    // because no question to the user comes in between.
    m_tests = db().transaction([&] { return weighEqually(db(), chosen, TestListing::Praktik, tests); });
}

// Lists, announces and prepares the tests for both the key and the print. Every model but attitude
// is listed as a concept, so callers admit only those two models. No value means there were no
// tests. A missing class group is reported here, yet the plan is still returned, and the caller
// decides whether to go on.
std::optional<JuniorPlan> FrmCetakTesMataMP::prepare(const JuniorChoice& chosen, Targets targets)
{
    const TestListing listing = chosen.model == JuniorModel::Attitude ? TestListing::Sikap : TestListing::Konsep;
    const std::vector<JuniorTest> tests = listTests(db(), chosen, listing);
    // Done before the announcement, so the type code is updated even when the listing is empty.
    leaveTypeCode(chosen, listing, tests);
    if (!announce(chosen, listing, tests)) {
        m_tests.clear();
        return std::nullopt;
    }
    JuniorPlan plan = prepareJuniorReport(db(), chosen, tests, targets);
    m_tests = plan.tests;
    // For an attitude report the box now shows the first exam number of the ledger, replacing the
    // subject number that printReport() put there.
    if (listing == TestListing::Sikap)
        Text2->setText(plan.ledger.firstNoPeserta);
    if (lacksCompetencyRows(plan)) {
        showError(classGroupError(chosen));
        focusOn(cmdKeluar);
    }
    return plan;
}

// Carries the type code of a listing over to the next call of listScoredTests(). A listing without
// a type code of its own leaves typeCode unchanged. Only practice in the second semester also
// changes vTipe, on which the columns of DG2() depend.
void FrmCetakTesMataMP::leaveTypeCode(const JuniorChoice& chosen, TestListing listing,
                                       const std::vector<JuniorTest>& tests)
{
    if (const std::optional<QString> listed = listedTypeCode(listing, chosen))
        typeCode = typeCodeLeftBy(tests, *listed);
    if (listing == TestListing::Praktik && chosen.semester() == Semester::Second)
        vTipe = olderTypeCode(TestType::Practice);
}

void FrmCetakTesMataMP::IsiPraktikKesenian()
{
    // The qualifier is needed: inside this method the bare name would find the method itself and
    // not the function of the namespace.
    const PracticeTransfer transfer = editions::IsiPraktikKesenian(db(), choice());
    Text2->setText(transfer.firstNoPeserta);
    // Without a mean, vNilaiT and Text4 keep their earlier values, and IsiKodeSikap() would then
    // work from that earlier mean.
    if (transfer.lastMean) {
        vNilaiT = *transfer.lastMean;
        Text4->setText(plainNumber(vNilaiT));
    }
}

void FrmCetakTesMataMP::IsiKodeSikap()
{
    m_kodeSikap = KodeSikap(vNilaiT);
}

// The key is passed back in upper case whatever it is, but only Return prepares the report. The
// ledger is opened and the tests are weighed as for a print, while the stored targets are kept.
void FrmCetakTesMataMP::SiapkanCetak(int& key)
{
    key = upperCasedKey(key);
    if (key != '\r')
        return;
    // Must come before choice(), which copies the number into the plan's choice.
    vNoMapel = subjectNumber(db(), cmbMapel->text());
    const JuniorChoice chosen = choice();
    if (chosen.model != JuniorModel::Concept && chosen.model != JuniorModel::Attitude)
        return;
    const std::optional<JuniorPlan> plan = prepare(chosen, Targets::Kept);
    if (!plan)
        return;
    // prepare() has already shown the error, so only the button remains to be switched off.
    if (lacksCompetencyRows(*plan))
        return cmdCetak->setEnabled(false);
    openAndFocus(cmdCetak);
}

// Runs the whole print, and each early return leaves the window open for another choice. The
// preparation is stored before the refusal is known, so a refused report still leaves weights,
// ledger and targets in the database, but posts no student.
void FrmCetakTesMataMP::printReport()
{
    // The subject's number is read afresh: the one of the last grid choice may be of another subject.
    vNoMapel = subjectNumber(db(), cmbMapel->text());
    Text2->setText(QString::number(vNoMapel));
    const JuniorChoice chosen = choice();
    if (chosen.model != JuniorModel::Concept && chosen.model != JuniorModel::Attitude)
        return showInformation(noTests);

    const std::optional<JuniorPlan> first = prepare(chosen, Targets::Refreshed);
    if (!first)
        return;
    // Worked out only to learn whether the class is empty or too large for a page; this report is
    // then discarded.
    if (const std::optional<QString> refusal = refusalOf(workOutJuniorReport(db(), *first)))
        return showWarning(*refusal, "Error");

    // The preparation runs once more, as the teacher expects: its messages come twice.
    const std::optional<JuniorPlan> plan = prepare(chosen, Targets::Refreshed);
    if (!plan)
        return;
    // Built from the second plan, so that what is posted and what is printed come from the same
    // figures.
    const JuniorReport report = workOutJuniorReport(db(), *plan);
    // Posting comes before the pages, so its messages about single students appear before anything
    // is printed.
    for (const QString& message : postJuniorReport(db(), report))
        showMessage(message);
    // With 23 tests the pages show 10, 10 and 3 of them, and the students' means follow the third
    // test on the last table.
    print(CetakLaporanJunior(report));
    close();
}

} // namespace sorandi::editions
