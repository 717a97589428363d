/*
 * Follows the portfolio window for one student from choice to print. Subject, semester, class and
 * group list the students, and picking one writes conclusions into that student's score rows,
 * fills a grid for each domain and proposes comments from the ledgers. Saving stores the comments
 * in the tables of the class, where an earlier print window reads them. Scores and ledgers must
 * therefore be stored before a student is picked, and the tests differ in the target, the
 * indicators and the rows they prepare.
 */
#include "domain/older_tables.h"
#include "support/window_test.h"

namespace sorandi::test {
namespace {

using testing::IsSupersetOf;

/// The per-student portfolio window, `frmTampilanPortoSatuan`, in "Pendidikan Agama", whose columns all three domains
/// know by name.
class StudentPortfolio : public WindowTest {
protected:
    StudentPortfolio() { school.nameSchool(); }

    // One ledger row in each of the three domains, with the value in the column Agm. Concept and
    // practice hold numbers and attitude a letter, which is why the pairs carry a Value.
    void ledgers(const Student& student, double conceptValue, double practiceValue, const QString& letter)
    {
        for (const auto& [table, value] : std::vector<std::pair<QString, Value>>{
                 {"LeggerPK", conceptValue}, {"LeggerP1P", practiceValue}, {"LeggerPA", letter}})
            db.insert(table, {{"NIS", student.NIS},
                              {"NoPeserta", student.NoPeserta},
                              {"Nama", student.Namalengkap},
                              {"Kelas", student.Kelas},
                              {"Pararel", student.Pararel},
                              {"Agm", value}});
    }

    /// Subject, semester, class and group by Enter, which lists the group.
    void choose(const QString& semester = "SM 2 (Genap)")
    {
        if (!isOpen("frmTampilanPortoSatuan"))
            open("frmTampilanPortoSatuan");
        // Qualified because the fixture's own choose() hides the one of the driver, and the plain
        // name would not find it.
        Driver::choose("cmbMapel", "Pendidikan Agama");
        press(Qt::Key_Return);
        enterEach({semester, "10", "A"});
    }

    // One text for each score row in the order of storing: the conclusion on the mean first, then
    // those of the first four indicators.
    QStringList conclusions(const QString& KodeTes)
    {
        return table("SELECT Kesimpulan, Kesimpulan1, Kesimpulan2, Kesimpulan3, Kesimpulan4 FROM NilaiTes1 "
                     "WHERE KodeTes = ? ORDER BY rowid",
                     {KodeTes});
    }

    // Members are initialised in the order of declaration, so ANI is added first and gets NIS 1001
    // and number 1A01001, BUDI 1A02002. The expectations use these values.
    const Duty religion = school.addDuty({.subject = "Pendidikan Agama"});
    const Student ani = school.addStudent({.Namalengkap = "ANI"});
    const Student budi = school.addStudent({.Namalengkap = "BUDI"});
};

TEST_F(StudentPortfolio, ConcludesEachDomainProposesItsCommentAndTheSavedCommentsReachThePrint)
{
    db.execute("UPDATE MataAjaran SET Target1b = 80 WHERE NamaMapel = 'Pendidikan Agama'"); // q = 20
    const Semester second = Semester::Second;
    const QString conceptTest = school.planTest(religion, {.standards = {70, 70, 70}, .semester = second});
    const QString practiceTest = school.planTest(religion, {.type = TestType::Practice, .standards = {70, 70}, .semester = second});
    // A practice test under another type name. It has to be concluded and listed among the
    // practice tests all the same.
    const QString older = school.planTest(
        religion, {.type = TestType::Practice, .semester = second, .more = {{"Tipe", "Tes Psikomotorik"}}});
    const QString attitudeTest = school.planTest(religion, {.type = TestType::Attitude, .standards = {0, 0}, .semester = second});
    // Three indicators are in use, so the fourth conclusion has to keep its "lama".
    school.score(conceptTest, ani, {100, 85, 65}, {{"Kesimpulan4", "lama"}});
    school.score(practiceTest, ani, {90, 100});
    school.score(older, ani, {100});
    school.score(attitudeTest, ani, {3.5, 4}, {{"Kesimpulan", "lama"}, {"Kesimpulan1", "lama"}});
    // A row that another student left under Ani's number.
    school.score(conceptTest, budi, {10, 10, 10}, {{"NoPeserta", ani.NoPeserta}, {"KodeMP", "MP09"}});
    ledgers(ani, 85, 95, "Ck");

    choose();
    EXPECT_THAT(rows("DataGrid1"), ElementsAre("1A01001|ANI", "1A02002|BUDI"));
    // Picking the student does the work: it writes the conclusions, fills the grids and proposes
    // the comments.
    pickRow("DataGrid1", ani.NIS);

    // (100 + 85 + 65) / 3 = 83.33 lies from 80 to below 90; 65 from 60 to below 80.
    EXPECT_THAT(conclusions(conceptTest),
                ElementsAre("Tuntas.|Suma Cum laude|Tuntas.|Kurang Tuntas|lama", "-|-|-|-|-"));
    // The mean of 90 and 100 is 95, which shares the words of 90. Only the full 100 gets the
    // higher praise.
    EXPECT_THAT(conclusions(practiceTest), ElementsAre("Terampil.|Terampil.|Sangat terampil,tepat,teliti.|-|-"));
    EXPECT_THAT(conclusions(older), ElementsAre("Sangat terampil,tepat,teliti.|Sempurna,tepat waktu,teliti.|-|-|-"));
    // 3.75 and 3.5 are no exact value and keep what was stored.
    EXPECT_THAT(conclusions(attitudeTest), ElementsAre("lama|lama|Berminat/bersikap sangat mendukung|-|-"));
    // A single line, because BUDI's row of the same test is left out here too.
    EXPECT_THAT(rows("DataGridKognitif"), ElementsAre(conceptTest + "|04-Sep-2006|83.33|Tuntas."));
    EXPECT_THAT(rows("DataGridPsikomotorik"),
                ElementsAre(practiceTest + "|04-Sep-2006|95.|Terampil.", older + "|04-Sep-2006|100.|Sangat terampil,tepat,teliti."));
    EXPECT_THAT(rows("DataGridAfektif"), ElementsAre(attitudeTest + "|04-Sep-2006|lama"));
    EXPECT_EQ(text("txtKomentar1"), "Kompetensi minimal Pemahaman dan Penerapan Konsep sudah tercapai.");
    EXPECT_EQ(text("txtKomentar2"), "Unjuk kerja bagus, terampil, dan mahir. Di atas standar minimal.");
    EXPECT_EQ(text("txtKomentar3"), "Minat terhadap pelajaran ini cukup tinggi. Bersikap positif.");

    enter("txtKomentar1", "Konsep dikuasai dengan baik.");
    enter("Praktik rapi.");
    // The attitude comment is emptied on purpose: it has to be saved as empty, and not as the
    // proposal or a dash.
    enter("");
    click("cmdRekam");
    EXPECT_EQ(focused(), "cmbMapel");
    EXPECT_FALSE(isEnabled("cmdRekam"));
    // One row per domain table. Only the column of the chosen subject is filled, and the other
    // subjects stay at "-".
    for (const TestType type : allTestTypes)
        EXPECT_THAT(table("SELECT NIS, NoPeserta, Nama, Kelas, Pararel, Semester, Agm, Wna, Satu FROM " +
                          perClassCommentTable(type, 1, Semester::Second)),
                    ElementsAre(QString("1001|1A01001|ANI|10|A|SM 2|%1|-|-")
                                    .arg(type == TestType::Concept    ? "Konsep dikuasai dengan baik."
                                         : type == TestType::Practice ? "Praktik rapi."
                                                                      : "")));

    // The earlier portfolio print closes with them.
    open("FrmPorto");
    Driver::choose("cmbMapel", "Pendidikan Agama");
    press(Qt::Key_Return);
    Driver::choose("cmbKodeMP", religion.KodeMP);
    press(Qt::Key_Return);
    enterEach({"SM 2 (Genap)", "10", "A"});
    pickRow("DataGrid1", ani.NIS);
    click("cmdCetak");
    // The print holds more lines than these, so only their presence is checked.
    EXPECT_THAT(linesOf(takeDocument()),
                IsSupersetOf({"Komentar Guru / Pembimbing :|Komentar Siswa :", "Konsep dikuasai dengan baik.",
                              "Praktik rapi."}));
}

TEST_F(StudentPortfolio, WithoutATargetOnlyAttitudeIsConcludedAndEveryPickStartsEmpty)
{
    const QString conceptTest = school.planTest(religion, {.semester = Semester::Second});
    const QString attitudeTest = school.planTest(religion, {.type = TestType::Attitude, .semester = Semester::Second});
    school.score(conceptTest, ani, {90}, {{"Kesimpulan", "lama"}, {"Kesimpulan1", "lama"}});
    // Attitude is judged on its own scale and needs no target: the exact value 2 gets its words,
    // for the mean as for the single indicator.
    school.score(attitudeTest, ani, {2});
    ledgers(ani, 85, 95, "Tg");

    choose();
    press(Qt::Key_Return); // Enter in the name box takes the grid's first row
    EXPECT_THAT(conclusions(conceptTest), ElementsAre("lama|lama|-|-|-"));
    EXPECT_THAT(conclusions(attitudeTest), ElementsAre("Berminat/bersikap kurang mendukung|Berminat/bersikap kurang "
                                                   "mendukung|-|-|-"));
    // A ledger value of 85 exists, but without a target it cannot be judged, so the proposal is a
    // dash.
    EXPECT_EQ(text("txtKomentar1"), "-");
    EXPECT_EQ(text("txtKomentar2"), ""); // no practiceTest rows
    EXPECT_EQ(text("txtKomentar3"), "Minatnya sangat besar, sangat menyukai semua kegiatan pelajaran ini.");
    // A grid without rows is hidden instead of being shown empty.
    EXPECT_FALSE(isVisible("DataGridPsikomotorik"));

    // Budi has nothing: nothing of Ani's stays for him.
    focus("txtNama");
    pickRow("DataGrid1", budi.NIS);
    // The joined text is empty only if both boxes are.
    EXPECT_EQ(text("txtKomentar1") + text("txtKomentar3"), "");
    EXPECT_FALSE(isVisible("DataGridKognitif") || isVisible("DataGridAfektif"));

    // Any key in the subject box starts again, and the box keeps the focus, so that a subject can be typed.
    focus("cmbMapel");
    press(Qt::Key_Down);
    EXPECT_EQ(text("txtNama") + text("txtNoPeserta") + text("cmbSemester"), "");
    EXPECT_EQ(focused(), "cmbMapel");
    fill("cmbMapel", "");
    type("Fisika");
    press(Qt::Key_Return);
    EXPECT_EQ(text("cmbMapel"), "Fisika");
    EXPECT_EQ(focused(), "cmbSemester");
}

TEST_F(StudentPortfolio, OnlyAWholeIndicatorCountFromOneToFiveRewritesTheIndicators)
{
    db.execute("UPDATE MataAjaran SET Target1b = 80 WHERE NamaMapel = 'Pendidikan Agama'"); // q = 20
    // Scores 90, 50 and 85, whose mean is 75.
    const std::vector<std::pair<std::optional<double>, QString>> cases = {
        {2, "Kurang Tuntas|Cum laude|Belum Tuntas|lama"},
        {6, "Kurang Tuntas|lama|lama|lama"},
        {2.5, "Kurang Tuntas|lama|lama|lama"},
        {std::nullopt, "Kurang Tuntas|lama|lama|lama"}, // no header
    };
    std::vector<QString> tests;
    for (const auto& [JumlahInd, expected] : cases) {
        tests.push_back(school.planTest(religion, {.standards = {70, 70, 70}, .semester = Semester::Second}));
        school.score(tests.back(), ani, {90, 50, 85},
                     {{"Kesimpulan1", "lama"}, {"Kesimpulan2", "lama"}, {"Kesimpulan3", "lama"}});
        // The count is changed after scoring, or the header deleted, because planTest sets it from
        // the three standards.
        if (JumlahInd)
            db.execute("UPDATE tesehb SET JumlahInd = ? WHERE KodeTes = ?", {*JumlahInd, tests.back()});
        else
            db.execute("DELETE FROM tesehb WHERE KodeTes = ?", {tests.back()});
    }
    // One pick has to conclude all four tests, so a bad count in one must not stop the others.
    choose();
    pickRow("DataGrid1", ani.NIS);
    for (size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_THAT(table("SELECT Kesimpulan, Kesimpulan1, Kesimpulan2, Kesimpulan3 FROM NilaiTes1 WHERE KodeTes = ?",
                          {tests[index]}),
                    ElementsAre(cases[index].second));
    }
}

TEST_F(StudentPortfolio, StaysWholeAt1366x700WithItsGridsFilledAndTheListShown)
{
    db.execute("UPDATE MataAjaran SET Target1b = 80 WHERE NamaMapel = 'Pendidikan Agama'");
    // Eight tests in each domain give every grid eight rows, enough to make the window ask for
    // height.
    for (int round = 0; round < 8; ++round) {
        const QString conceptTest = school.planTest(religion, {.standards = {70}, .semester = Semester::Second});
        const QString practice =
            school.planTest(religion, {.type = TestType::Practice, .standards = {70}, .semester = Semester::Second});
        const QString attitude =
            school.planTest(religion, {.type = TestType::Attitude, .standards = {0}, .semester = Semester::Second});
        school.score(conceptTest, ani, {85});
        school.score(practice, ani, {95});
        school.score(attitude, ani, {3});
    }
    mainWindow().resize(1366, 700);
    choose();
    pickRow("DataGrid1", ani.NIS);
    focus("txtNama"); // the student list shows again beside the filled grids
    const QWidget& window = openWindow("frmTampilanPortoSatuan");
    EXPECT_TRUE(window.isVisible());
    // If the preferred size were larger than the size the window got, some controls would be
    // squeezed or cut off.
    EXPECT_LE(window.sizeHint().height(), window.height());
    EXPECT_LE(window.sizeHint().width(), window.width());
}

} // namespace
} // namespace sorandi::test
