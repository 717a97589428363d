#include "planningdocs/analysis_print.h"
#include "planningdocs/lesson_plan_print.h"
#include "planningdocs/syllabus_print.h"
#include "planningdocs/teacher_list_print.h"
#include "planningdocs/test_list_print.h"
#include "support/documents.h"
#include "support/printers.h"

namespace sorandi::planningdocs {
namespace {

using test::findText;
using test::linesOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Of Arial 11.
constexpr double line = 1.15 * 11 * 2.54 / 72;
constexpr double hair = 1e-6;

/// Words of that length, "a1xxx", "a2xxx", ..., of which each fills a line of that width.
QString words(char letter, int count, int length)
{
    QStringList list;
    for (int number = 1; number <= count; ++number)
        list << (letter + QString::number(number)).leftJustified(length, 'x');
    return list.join(' ');
}

ListedTest testWith(int indicators)
{
    ListedTest test{.header = {.KodeTes = "UH1", .JenisTagihan = "Kuis", .RL = "Lingkup"}, .JumlahInd = indicators};
    for (int number = 1; planning::TestIndicator & indicator : test.indicators)
        indicator = {.Ind = "Ind " + QString::number(number++), .SKBM = 75};
    return test;
}

/// How many lines of each page hold the text. Also checks that all can be read.
QList<int> countOnPages(const Document& document, const QString& text)
{
    EXPECT_THAT(document.textsOffSheet() + document.overprintedTexts() + document.crowdedTexts() +
                    document.overlongWords,
                IsEmpty());
    QList<int> counts;
    for (const Page& page : document.pages)
        counts << linesOf(page).filter(text).size();
    return counts;
}

TEST(TeacherListPages, HoldFortyRowsAndTheSignatureStaysAboveTheFoot)
{
    // On page 1 the rows begin at 5.36 and take 0.546 each; the signature's seven lines take 2.84.
    // So it ends at 27.85 after 36 rows and at 28.39 after 37.
    const std::pair<int, QList<int>> cases[] = {{0, {0}}, {36, {36}}, {37, {37, 0}}, {81, {40, 40, 1}}};
    for (const auto& [count, rowsOfPages] : cases) {
        SCOPED_TRACE(count);
        const Document list = CetakDaftarGuru({}, "10", std::vector(count, DutyRow{.KodeMP = "MP00001"}));
        ASSERT_EQ(countOnPages(list, "MP00001"), rowsOfPages);
        for (int index = 0; const Page& page : list.pages) {
            const bool isLast = &page == &list.pages.back();
            EXPECT_EQ(linesOf(page).contains("Velkira (VKQ)"), !isLast);
            EXPECT_EQ(linesOf(page).contains("MENGETAHUI,"), isLast);
            EXPECT_EQ(linesOf(page).filter("Banyak Rancangan").size(), index == 0 ? 1 : 0);
            EXPECT_EQ(std::ranges::count_if(page.rules, [](const Rule& rule) { return rule.x1 == rule.x2; }),
                      rowsOfPages[index++] > 0 ? 5 : 0);
        }
    }
}

TEST(TestListPages, HoldEightTestsUnlessTheyReachTheFooter)
{
    // The tests begin at 4.66; three lines take 1.539 and four 1.985. With four tall ones among eight, the last
    // rule lies at 18.65; with five it would lie at 19.10.
    const std::pair<int, QList<int>> cases[] = {{0, {8, 1}}, {4, {8, 1}}, {5, {7, 2}}};
    for (const auto& [tallTests, testsOfPages] : cases) {
        SCOPED_TRACE(tallTests);
        ListedTests tests(9, testWith(1));
        for (int index = 0; index < tallTests; ++index)
            tests[index].header.Aspek = words('a', 5, 20);
        const Document list = CetakTagihanGuru({}, tests);
        ASSERT_EQ(countOnPages(list, "UH1"), testsOfPages);
        EXPECT_EQ(linesOf(list.pages[1]).last(), "Velkira (VKQ)|2");
    }
}

TEST(AnalysisPages, ARowGoesOnUnderAHeaderWithItsOwnTopic)
{
    // With three lines of SK the rows begin at 9.55 and take 2.085 each: the eighth begins at 24.14 and ends at
    // 25.93, and the first line of the ninth is already below 26.
    planning::Analysis rows(10, {.UraianSK = words('s', 4, 50), .Topik = "Awal", .Indikator = "Pendek"});
    rows[8].Topik = "Lanjutan";
    rows[8].Indikator = words('i', 5, 28);
    const Document analysis = CetakAnalisisIndikator({}, rows);

    ASSERT_EQ(countOnPages(analysis, "Pendek"), QList({8, 1}));
    EXPECT_EQ(countOnPages(analysis, "s3x"), QList({1, 1}));
    EXPECT_EQ(countOnPages(analysis, "s4x"), QList({0, 0}));
    EXPECT_EQ(countOnPages(analysis, "Lanjutan"), QList({0, 1}));
    const QStringList indicator = rows[8].Indikator.split(' ');
    EXPECT_THAT(linesOf(analysis.pages[0]).last(2), ElementsAre("9|" + indicator[0], "Velkira (VKQ)|1"));
    EXPECT_THAT(linesOf(analysis.pages[1]).last(6),
                ElementsAre(indicator[1], indicator[2], indicator[3], "10|Pendek", "Velkira (VKQ)", "2"));
}

TEST(LessonPlanPages, ABlockIsFourLinesOfNarrowColumns)
{
    const QString thirtyLetters = "Menghitung percepatan gerakan.";
    ListedTests tests = {testWith(2), testWith(3)};
    for (ListedTest& test : tests)
        test.indicators[1].Ind = thirtyLetters;
    for (int NoSoal = 1; NoSoal <= 20; ++NoSoal)
        tests[0].items.push_back({.NoSoal = NoSoal, .NoInd = 1});
    tests[1].header.KodeTes = "FISIKA-XII-IPA-UH-01";
    const Document plan = CetakRPP({}, tests);

    // The last block's empty fourth line ends at 18.15, so its rule stands alone on a second page.
    ASSERT_EQ(countOnPages(plan, "Ind 1"), QList({2, 0}));
    const Page& page = plan.pages[0];
    EXPECT_THAT(linesOf(page).last(10),
                ElementsAre("1|UH1|Kuis|2|Ind 1|75|;  1;  2;  3;  4;", "5;  6;  7;  8;  9;", "10;  11;  12;  13;",
                            "14;  15;  16;  17;", "Menghitung percepatan|75", "gerakan.", "2|Kuis|3|Ind 1|75",
                            "FISIKA-XII-IPA-UH-01", thirtyLetters + "|75", "Ind 3|75"));
    EXPECT_NEAR(findText(page, "Ind 3").y - findText(page, thirtyLetters).y, 4 * line + 0.1, hair);
}

TEST(LessonPlanPages, ABlockGoesOnOverThePageWithoutItsTestsCells)
{
    // The tests begin at 8.63 and a block takes 1.885: the first test's five end at 17.95, and the second test
    // begins at 18.25 with its first line.
    ListedTests tests = {testWith(5), testWith(1)};
    tests[1].header.RL = "Lain";
    tests[1].indicators[0].Ind = words('i', 2, 35);
    const Document plan = CetakRPP({}, tests);

    ASSERT_EQ(countOnPages(plan, "UH1"), QList({2, 0}));
    EXPECT_EQ(countOnPages(plan, "i2x"), QList({0, 1}));
    EXPECT_EQ(countOnPages(plan, "Lain"), QList({0, 1}));
    EXPECT_EQ(linesOf(plan.pages[1]).first(), "Velkira (VKQ)|2");
}

TEST(SyllabusPages, ABlockIsAsTallAsItsLongestColumn)
{
    ListedTest test = testWith(3);
    test.header.Sumber = words('s', 4, 12);
    test.indicators[1].Persoalan = words('p', 13, 12);
    const Document syllabus = CetakSilabus({}, {test});

    ASSERT_EQ(countOnPages(syllabus, "s1x"), QList({1}));
    const Page& page = syllabus.pages[0];
    const auto top = [&](const QString& text) { return findText(page, text).y; };
    EXPECT_NEAR(top("UH1") - top("Ind 1"), line, hair);
    EXPECT_NEAR(top("Ind 2") - top("Ind 1"), 4 * line + 0.3, hair);
    EXPECT_NEAR(top("Ind 3") - top("Ind 2"), 12 * line + 0.3, hair);
    EXPECT_NEAR(page.rules.back().y1 - top("Ind 3"), line + 0.5, hair);
}

TEST(SyllabusPages, ATestNeverBeginsBelowThePagesEnd)
{
    // The tests begin at 8.63 and take 1.593 each: the sixth ends at 17.49, and the seventh would begin at 18.19.
    const Document syllabus = CetakSilabus({}, ListedTests(7, testWith(1)));
    EXPECT_EQ(countOnPages(syllabus, "Kuis"), QList({6, 1}));
}

TEST(SyllabusPages, EveryFormFitsItsColumn)
{
    for (const TestType type : allTestTypes) {
        for (const QString& form : testForms(type)) {
            ListedTest test = testWith(1);
            test.header.BentukTes = form;
            const Document syllabus = CetakSilabus({}, {test});
            for (const QString& word : form.split(' '))
                EXPECT_EQ(countOnPages(syllabus, word), QList({1})) << word.toStdString();
        }
    }
}

TEST(EarlierLayouts, LeaveTheCursorAtTheNextRow)
{
    Canvas page("RPP", Orientation::Landscape);
    CetakJudulRPPLama(page, {.NamaMapel = "Fisika"}, {.SK = words('s', 4, 50)});
    const double firstRow = page.y();
    CetakBarisSilabusLama(page);
    EXPECT_NEAR(page.y(), firstRow + line + 0.1, hair);

    const Document header = page.finish();
    EXPECT_EQ(countOnPages(header, "xxx"), QList({3}));
    EXPECT_THAT(linesOf(header), Contains("RENCANA PEMBELAJARAN DAN PENILAIAN (RPP) : Fisika"));
    EXPECT_NEAR(firstRow, findText(header.pages[0], "TES").y + line + 0.21, hair);
}

} // namespace
} // namespace sorandi::planningdocs
