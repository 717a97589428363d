/*
 * Lets a teacher browse, add, change and delete the tests of a course. Showing a row copies the
 * stored test into the fields and keeps it in m_shown; starting to add or change then loads the
 * analysis and fills the pickers. From there the choice of type decides the forms and competencies
 * on offer, and the choice of competency decides the indicators and their standards. Saving
 * gathers the fields into one draft, which is checked and then stored, and a refusal is turned
 * back into the control that has to be corrected.
 */
#include "planning/tests_tab.h"

#include "domain/columns.h"
#include "domain/dates.h"
#include "platform/clock.h"

#include <QHash>

#include <QLayout>

namespace sorandi::planning {
namespace {

// Grid, field and picker share this text, so 3 and "Membaca" read "3 - Membaca" in each of them.
QString entryFor(int NoKD, const QString& KD)
{
    return QString::number(NoKD) + " - " + KD;
}

} // namespace

// The nine columns must stay in the order in which readEntries lists its cells.
TestsTab::TestsTab(const Host& host, Action planned)
    : ListTab(host, "gridTes",
              {{"Kode Tes", 14},
               {"Tanggal", 10},
               {"Jenis Tagihan", 16},
               {"Bentuk", 20},
               {"Kompetensi Dasar", 40},
               {"Guru", 22},
               {"Soal", 4},
               {"SKBM", 5},
               {"Dinilai", 9}}),
      m_planned(std::move(planned))
{
    cmdBaru->setText("Tes Baru (Ins)");
    setLayout(Column{
        grid,
        Group{{},
              Column{
                  headerLayout(),
                  indicatorLayout(),
                  Row{"Sumber, bahan, alat", txtSumber, "Alokasi waktu (x 45 menit)", txtWaktu, "Jumlah soal",
                      txtJumlahSoal},
              }},
        Row{lblPetunjuk, Stretch{}, cmdSimpan, cmdBatal, cmdBaru, cmdUbah, cmdHapus},
    }
                  .toLayout());
    lblPetunjuk->setWordWrap(false);
    // The types are offered without regard to the subject; leaveType and the save check whether
    // the subject has the chosen one.
    cmbTipe->offer(testTypeTexts());
    wire();
}

// Runs from the member initializer of `lines`, before the constructor body and before the members
// declared after it exist, so it must not touch those.
std::vector<TestsTab::IndicatorLine> TestsTab::makeLines()
{
    std::vector<IndicatorLine> made;
    for (int number = 1; number <= maxIndicators; ++number) {
        made.push_back({new ListPicker(this, numberedColumn("cmbInd", number), 64),
                        new Label(this, numberedColumn("lblSKBM", number)),
                        new TextBox(this, numberedColumn("txtPersoalan", number), {.width = 42}),
                        new TextBox(this, numberedColumn("txtPL", number), {.width = 42})});
    }
    return made;
}

Item TestsTab::headerLayout()
{
    return Form{
        {"Kode Tes", txtKodeTes, "Tanggal", dtpTanggal, "Tipe", cmbTipe},
        {"Jenis Tagihan", cmbTagihan, "Bentuk", cmbBentuk, "Aspek", cmbAspek},
        {"Kompetensi Dasar", cmbKD},
        {"Standar Kompetensi", cmbSK},
    };
}

Item TestsTab::indicatorLayout()
{
    std::vector<Form::Line> table = {{"No.", "Indikator", "SKBM", "Contoh persoalan", "Pengalaman belajar"}};
    // The heading row is already in the table, so its size numbers the lines: 1 for the first, 2
    // for the second.
    for (const IndicatorLine& line : lines)
        table.push_back({QString::number(table.size()), line.cmbInd, line.lblSKBM, line.txtPersoalan, line.txtPL});
    return Form(table);
}

// Sets the order in which the focus travels through the fields, and what a choice refreshes on the
// way. The type and the KD need an action as their last step because the next field depends on the
// state.
void TestsTab::wire()
{
    const Action nothing = [] {};
    focusChain({txtKodeTes, dtpTanggal, cmbTipe});
    onChoice(
        cmbTipe, [this] { offerForType(); }, [this] { leaveType(); });
    onChoice(cmbTagihan, nothing, cmbBentuk);
    onChoice(cmbBentuk, nothing, cmbAspek);
    onChoice(cmbAspek, nothing, cmbKD);
    // For an attitude test the standard is chosen by hand and comes next. Otherwise cmbSK is
    // locked and the focus goes straight to the first indicator.
    onChoice(
        cmbKD, [this] { offerIndicators(); }, [this] { focusOn(isAttitude() ? cmbSK : lines.front().cmbInd); });
    focusChain({cmbSK, lines.front().cmbInd});
    for (std::size_t index = 0; index < lines.size(); ++index)
        wireLine(index);
    focusChain({lines.back().txtPL, txtSumber, txtWaktu, txtJumlahSoal, cmdSimpan});
}

void TestsTab::wireLine(std::size_t index)
{
    // The handlers run long after this function has returned, so they capture a copy of these
    // pointers and not a reference to a local.
    const IndicatorLine line = lines[index];
    onEdit(line.cmbInd, [this] { showStandards(); });
    onEnter(line.cmbInd, [=, this] {
        // An empty line ends the indicators.
        if (line.cmbInd->text().isEmpty() && index > 0)
            return focusOn(txtSumber);
        // Attitude tests are offered no indicators, so there is nothing to complete from and any
        // text passes. For the other types an entry that cannot be completed opens the list and
        // holds the focus here.
        if (isEditing() && !isAttitude() && !line.cmbInd->complete())
            return line.cmbInd->showPopup();
        showStandards();
        focusOn(line.txtPersoalan);
    });
    focusChain({line.txtPersoalan, line.txtPL});
    // The last line has no successor; wire() leads it on to txtSumber.
    if (index + 1 < lines.size())
        focusChain({line.txtPL, lines[index + 1].cmbInd});
}

// The standards' labels are left out because showStandards works them out from the other fields.
std::vector<Field*> TestsTab::fields() const
{
    std::vector<Field*> all = {txtKodeTes, dtpTanggal, cmbTipe,   cmbTagihan, cmbBentuk,    cmbAspek,
                               cmbKD,      cmbSK,      txtSumber, txtWaktu,   txtJumlahSoal};
    for (const IndicatorLine& line : lines)
        all.insert(all.end(), {line.cmbInd, line.txtPersoalan, line.txtPL});
    return all;
}

// The test code serves as the key of each row and comes back in showRow and remove. With 12 score
// rows the last cell reads "12 siswa", with none "belum"; an attitude test has "-" for its
// standard.
std::vector<Grid::Entry> TestsTab::readEntries()
{
    std::vector<Grid::Entry> entries;
    for (const PlannedTest& test : testsOf(db(), course())) {
        const int scored = scoreCount(db(), test);
        entries.push_back(
            {test.KodeTes,
             {test.KodeTes, test.TanggalTest, test.JenisTagihan, test.BentukTes, entryFor(test.NoKD, test.KD),
              test.NamaGuru, QString::number(test.JumlahSoal), test.isAttitude() ? "-" : shortNumber(test.Kompetensi),
              scored > 0 ? QString("%1 siswa").arg(scored) : "belum"}});
    }
    return entries;
}

// Without a key the fields are emptied and m_shown becomes a blank test, which is how startAdding
// gets its clean start.
void TestsTab::showRow(const std::optional<QString>& key)
{
    clearAll(fields());
    m_shown = key ? storedTest(db(), *key) : PlannedTest();
    // With no analysis at hand showStandards can draw on the stored standards alone, so browsing
    // shows what was planned and not what the analysis says by now.
    m_analysis.clear();
    if (key) {
        txtKodeTes->setText(m_shown.KodeTes);
        dtpTanggal->setDate(parseDate(m_shown.TanggalTest));
        cmbTipe->setText(m_shown.Tipe);
        cmbTagihan->setText(m_shown.JenisTagihan);
        cmbBentuk->setText(m_shown.BentukTes);
        cmbAspek->setText(m_shown.Aspek);
        cmbKD->setText(entryFor(m_shown.NoKD, m_shown.KD));
        cmbSK->setText(m_shown.SK);
        txtSumber->setText(m_shown.Sumber);
        txtWaktu->setText(m_shown.Waktu);
        txtJumlahSoal->setText(QString::number(m_shown.JumlahSoal));
    }
    // The iterator steps on in the last statement and is not checked against the end, so a test
    // may hold at most as many indicators as there are lines.
    for (auto line = lines.begin(); const TestIndicator& indicator : m_shown.indicators) {
        line->cmbInd->setText(indicator.Ind);
        line->txtPersoalan->setText(indicator.Persoalan);
        line++->txtPL->setText(indicator.PL);
    }
    showStandards();
}

void TestsTab::startAdding()
{
    showRow(std::nullopt);
    dtpTanggal->setDate(today());
    // The type has to stand in the field before offerChoices runs, because offerForType reads it
    // there and offers nothing without one. Concept is preferred, and practice is the fallback for
    // subjects that lack it.
    const bool hasConcept = hasTestType(course().duty.subject, TestType::Concept);
    cmbTipe->setText(testTypeText(hasConcept ? TestType::Concept : TestType::Practice));
    offerChoices();
    focusOn(txtKodeTes);
}

void TestsTab::startChanging()
{
    offerChoices();
    // A change replaces the stored test with this code, so the code itself must stay as it is.
    txtKodeTes->setLocked(true);
    // Once there are scores the type and the form are fixed.
    setAllLocked({cmbTipe, cmbBentuk}, scoreCount(db(), m_shown) > 0);
    focusOn(dtpTanggal);
}

void TestsTab::offerChoices()
{
    // Must be loaded before offerForType, which ends in offerIndicators and so reads these rows.
    m_analysis = analysisOf(db(), course());
    QStringList aspects;
    for (const Aspect& aspect : aspectsOf(db(), course().duty.Ekstensi))
        aspects << aspect.Aspek;
    cmbAspek->offer(aspects);
    offerForType();
}

// A text that is no type leaves the earlier offers standing.
void TestsTab::offerForType()
{
    const auto type = findTestType(cmbTipe->text());
    if (!type)
        return;
    cmbTagihan->offer(testKinds(*type));
    cmbBentuk->offer(testForms(*type));
    // chosenKD uses the index of the picker entry in this vector, so the entries below must be
    // made from it in the same order, with none skipped.
    m_competencies = competenciesFor(db(), course(), *type);
    QStringList entries;
    for (const auto& [NoKD, KD] : m_competencies)
        entries << entryFor(NoKD, KD);
    cmbKD->offer(entries);
    offerIndicators();
}

// Holds the focus on the type when the subject does not have it. Outside editing, or when the text
// is no type, the check is passed over.
void TestsTab::leaveType()
{
    const auto type = findTestType(cmbTipe->text());
    if (!isEditing() || !type || accepted(checkTestType(course().duty.subject, *type)))
        focusOn(cmbTagihan);
}

// Gives 0 when no entry is chosen, and also outside editing, when m_competencies may still be that
// of an earlier edit.
int TestsTab::chosenKD() const
{
    const auto index = cmbKD->index();
    return index && isEditing() ? m_competencies.at(*index).NoKD : 0;
}

// For KD 3 the standards and indicators come from the analysis rows with number 3. An attitude
// test is offered the standards of all rows and no indicators.
void TestsTab::offerIndicators()
{
    QStringList standards;
    QStringList indicators;
    for (const AnalysisRow& row : m_analysis) {
        if (isAttitude() || row.NoKD == chosenKD())
            standards << row.UraianSK;
        if (!isAttitude() && row.NoKD == chosenKD())
            indicators << row.Indikator;
    }
    standards.removeDuplicates();
    // Under its stored KD the test's own indicators stay on offer even if the analysis no longer
    // has them. Those found in both places are reduced to one below.
    if (!isAttitude() && chosenKD() == m_shown.NoKD)
        for (const TestIndicator& planned : m_shown.indicators)
            indicators << planned.Ind;
    indicators.removeDuplicates();

    // What has been typed stays, so that a slip in the KD picker loses nothing; the save refuses what does not fit.
    for (const IndicatorLine& line : lines)
        line.cmbInd->refill(indicators);
    isAttitude() ? cmbSK->refill(standards) : cmbSK->offer(standards);
    cmbSK->setLocked(!isAttitude());
    showStandards();
}

// The later match wins, so the analysis overrides the stored test: an indicator planned at 70 that
// the analysis now puts at 75 shows 75. A stored standard remains where the analysis has no such
// indicator under the chosen KD.
void TestsTab::showStandards()
{
    for (const IndicatorLine& line : lines) {
        Number standard;
        for (const TestIndicator& planned : m_shown.indicators)
            if (planned.Ind == line.cmbInd->text())
                standard = planned.SKBM;
        for (const AnalysisRow& row : m_analysis)
            if (row.NoKD == chosenKD() && row.Indikator == line.cmbInd->text())
                standard = row.TargetSKBM;
        line.lblSKBM->setText(isAttitude() ? QString() : shortNumber(standard));
    }
}

TestDraft TestsTab::typedDraft() const
{
    // A number of items that cannot be read as one becomes 0.
    TestDraft draft{.KodeTes = txtKodeTes->text(),
                    .date = dtpTanggal->date(),
                    .Tipe = cmbTipe->text(),
                    .JenisTagihan = cmbTagihan->text(),
                    .BentukTes = cmbBentuk->text(),
                    .Aspek = cmbAspek->text(),
                    .NoKD = chosenKD(),
                    .SK = cmbSK->text(),
                    .Sumber = txtSumber->text(),
                    .Waktu = txtWaktu->text(),
                    .JumlahSoal = txtJumlahSoal->text().toInt()};
    for (const IndicatorLine& line : lines)
        draft.indicators.push_back(
            {.Ind = line.cmbInd->text(), .Persoalan = line.txtPersoalan->text(), .PL = line.txtPL->text()});
    return draft;
}

void TestsTab::save()
{
    const TestDraft draft = typedDraft();
    const Saving saving = isAdding() ? Saving::New : Saving::Changed;
    // A new test is stored under the duty's own code. A changed one goes by the code it was stored
    // with, because the grid also lists the tests of colleagues.
    if (!storeBehindGate(isAdding() ? course().duty.KodeMP : m_shown.KodeMP, checkTest(db(), course(), draft, saving),
                         [&] { return saveTest(db(), course(), draft, saving); }))
        return;
    browse(draft.KodeTes.trimmed());
    takeFocus();
    // Comes after browse because `planned` relies on the new test being the highlighted one.
    if (saving == Saving::New)
        m_planned();
}

void TestsTab::remove(const QString& key)
{
    const PlannedTest test = storedTest(db(), key);
    const int scored = scoreCount(db(), test);
    // The scores are mentioned only when there are some that would be lost.
    const QString scores = scored > 0 ? QString(" dan nilai %1 siswa").arg(scored) : QString();
    // The gate is not reached when the question is answered with no, and both must be passed
    // before anything is deleted.
    if (!confirm("Hapus tes " + key + " beserta butir soalnya" + scores + "?") || !passDeletionGate(test.KodeMP))
        return;
    deleteTest(db(), key);
    cancel();
}

void TestsTab::returnTo(const Refusal& refusal)
{
    // The refusal counts indicators from 1, the vector from 0: number 3 leads to lines.at(2).
    if (refusal.column == "Ind")
        return focusOn(lines.at(refusal.number - 1).cmbInd);
    const QHash<QString, QWidget*> controls = {{"KodeTes", txtKodeTes},
                                               {"Tipe", cmbTipe},
                                               {"JenisTagihan", cmbTagihan},
                                               {"BentukTes", cmbBentuk},
                                               {"Aspek", cmbAspek},
                                               {"KD", cmbKD},
                                               {"SK", cmbSK},
                                               {"JumlahSoal", txtJumlahSoal}};
    // A column that is not in the table leads to the date.
    focusOn(controls.value(refusal.column, dtpTanggal));
}

} // namespace sorandi::planning
