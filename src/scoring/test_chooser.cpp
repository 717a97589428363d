/*
 * Narrows the planned tests down from subject to class to semester to a single test. Each choice
 * refills the pickers after it in turn, so every path ends in describeTest(), which updates the
 * hint and runs `changed`. m_ofSubject holds the tests of the chosen subject, and m_offered those
 * that also match class and semester. The constructor only connects the pickers; the owner starts
 * the chain with offerSubjects().
 */
#include "scoring/test_chooser.h"

#include "domain/classes.h"
#include "domain/semester.h"
#include "scoring/test_lists.h"

namespace sorandi::scoring {

using planning::PlannedTest;

TestChooser::TestChooser(QWidget* window, Database& db, QStringList forms, Action changed, QWidget* next)
    : m_db(db), m_forms(std::move(forms)), m_changed(std::move(changed)),
      cmbMapel(new ListPicker(window, "cmbMapel", 36)), cmbKelas(new ListPicker(window, "cmbKelas", 8)),
      cmbSemester(new ListPicker(window, "cmbSemester", 14)), cmbKodeTes(new ListPicker(window, "cmbKodeTes", 130)),
      lblTes(new Label(window, "lblTes", {}, Label::Style::Hint))
{
    // A test may have been planned in another window meanwhile.
    onFocus(cmbMapel, [this] {
        // Refilling only on a difference spares the owner a needless `changed`, which in the score
        // window reloads the whole grid.
        if (testedSubjects(m_db, m_forms) != cmbMapel->items())
            offerSubjects();
    });
    onChoice(
        cmbMapel, [this] { offerClasses(); }, cmbKelas);
    onChoice(
        cmbKelas, [this] { offerSemesters(); }, cmbSemester);
    onChoice(
        cmbSemester, [this] { offerTests(); }, cmbKodeTes);
    onChoice(
        cmbKodeTes, [this] { describeTest(); }, next);
}

std::vector<Form::Line> TestChooser::lines() const
{
    return {{"Mata Pelajaran", Row{cmbMapel, "Kelas", cmbKelas, "Semester", cmbSemester}},
            {"Tes", cmbKodeTes},
            {"", lblTes}};
}

void TestChooser::setEnabled(bool enabled)
{
    setAllEnabled({cmbMapel, cmbKelas, cmbSemester, cmbKodeTes}, enabled);
}

std::optional<PlannedTest> TestChooser::test() const
{
    const auto index = cmbKodeTes->index();
    // The position in the picker is also the position in m_offered, so offerTests() must add to
    // both lists together and in the same order.
    return index ? std::optional(m_offered.at(*index)) : std::nullopt;
}

void TestChooser::offerSubjects()
{
    cmbMapel->offer(testedSubjects(m_db, m_forms));
    offerClasses();
}

void TestChooser::offerClasses()
{
    m_ofSubject = cmbMapel->index() ? testsOfSubject(m_db, m_forms, cmbMapel->text()) : std::vector<PlannedTest>();
    QStringList classes = classCodes();
    classes.removeIf(
        [&](const QString& code) { return std::ranges::count(m_ofSubject, code, &PlannedTest::Kelas) == 0; });
    cmbKelas->offer(classes);
    offerSemesters();
}

void TestChooser::offerSemesters()
{
    QStringList labels;
    for (const Semester semester : bothSemesters) {
        if (std::ranges::any_of(m_ofSubject, [&](const PlannedTest& test) {
                return test.Kelas == cmbKelas->text() && findSemester(test.Semester) == semester;
            }))
            labels << semesterLabel(semester);
    }
    // Set before offer(), so that the active semester stays chosen if it is among the labels, just
    // as an earlier choice would.
    if (!cmbSemester->index())
        cmbSemester->setText(semesterLabel(SemesterAktif()));
    cmbSemester->offer(labels);
    offerTests();
}

void TestChooser::offerTests()
{
    m_offered.clear();
    QStringList entries;
    for (const PlannedTest& test : m_ofSubject) {
        // Both sides pass through findSemester(), so the stored text and the picker's label are
        // compared as semesters and not letter by letter.
        if (test.Kelas != cmbKelas->text() || findSemester(test.Semester) != findSemester(cmbSemester->text()))
            continue;
        m_offered.push_back(test);
        entries << QStringList{test.KodeTes, test.TanggalTest, test.JenisTagihan, test.KD}.join(" - ");
    }
    cmbKodeTes->offer(entries);
    describeTest();
}

void TestChooser::describeTest()
{
    if (const auto chosen = test())
        lblTes->setText(QString("%1, %2 soal, %3 indikator. Guru: %4")
                            .arg(chosen->BentukTes, QString::number(chosen->JumlahSoal),
                                 QString::number(chosen->JumlahInd()), chosen->NamaGuru));
    else if (cmbMapel->count() == 0)
        lblTes->setText("Belum ada tes yang dapat dinilai di sini. Buatlah di Rencana Pembelajaran dan Penilaian.");
    else
        lblTes->setText("Ketik beberapa huruf lalu Enter, atau tekan Enter saja untuk membuka daftar.");
    // Runs last, and also when no test is chosen, so that the owner can empty what it shows.
    m_changed();
}

void addScoreColumns(std::vector<Grid::Column>& columns, const PlannedTest& test, bool editable)
{
    // Adds JumlahInd() + 1 columns. A second indicator with an SKBM of 65 is headed "Ind. 2 (65)".
    // The test score column does not take `editable`, as its value is computed from the others.
    for (int number = 1; const planning::TestIndicator& indicator : test.indicators) {
        const QString standard = test.isAttitude() ? QString() : " (" + shortNumber(indicator.SKBM) + ")";
        columns.push_back({QString("Ind. %1").arg(number++) + standard, 8, editable});
    }
    columns.push_back({"Nilai Tes", 8});
}

} // namespace sorandi::scoring
