/*
 * Checks the names and codes by which data of older kinds is found: junior classes, older test
 * type codes, and tables named by class, semester and domain. Lookups must match a code exactly,
 * and the table names are built from short parts whose order differs between families. The
 * expected names are written out in full because a swapped part would still look like a valid
 * name.
 */
#include "domain/older_tables.h"
#include "domain/tables.h"

#include <gmock/gmock.h>

namespace sorandi {
namespace {

using testing::ElementsAre;

// A junior class and a senior one can have the same index and thus the same score table, so the
// index alone does not tell them apart; the code does. Codes are matched as text, which is why
// "07" finds nothing.
TEST(OlderTypes, JuniorClassesShareTheIndexOfTheFirstThreeSeniorTablesButNoPicker)
{
    const struct {
        QString code;
        int index;
        QString printed;
        QString scores;
    } cases[] = {{"7", 1, "VII", "NilaiTes1"}, {"8", 2, "VIII", "NilaiTes2"}, {"9", 3, "IX", "NilaiTes3"}};
    for (const auto& [code, index, printed, scores] : cases) {
        const std::optional<SchoolClass> junior = findJuniorClass(code);
        ASSERT_TRUE(junior) << qPrintable(code);
        EXPECT_EQ(junior->NomorKelas, index);
        EXPECT_EQ(junior->printedName, printed);
        EXPECT_EQ(scoreTable(*junior), scores);
        EXPECT_FALSE(findClass(code)) << "no live picker offers a junior class";
    }
    EXPECT_FALSE(findJuniorClass("10"));
    EXPECT_FALSE(findJuniorClass("07"));
    EXPECT_THAT(juniorClassCodes(), ElementsAre("7", "8", "9"));
}

TEST(OlderTypes, OlderTypeCodesStandForTheThreeDomainsExactly)
{
    EXPECT_THAT(olderTypeCodes(), ElementsAre("PPK", "Tes Psikomotorik", "SKP"));
    EXPECT_EQ(findOlderTypeCode("SKP"), TestType::Attitude);
    EXPECT_EQ(findOlderTypeCode("Tes Psikomotorik"), TestType::Practice);
    // Neither another letter case, nor the current text of a type, nor an empty text may pass for
    // an older code.
    for (const QString& notOlder : {QString("ppk"), testTypeText(TestType::Concept), QString()})
        EXPECT_FALSE(findOlderTypeCode(notOlder)) << qPrintable(notOlder);
}

// Grade 10 has no programme and so no letter; grades 11 and 12 become 2 and 3, followed by A, S or
// B for the programme. The second list is the first without nilaites1.
TEST(OlderTypes, OlderScoreTablesGoByGradeAndProgramme)
{
    QStringList names;
    for (const SchoolClass& schoolClass : schoolClasses())
        names << olderScoreTable(schoolClass);
    EXPECT_THAT(names, ElementsAre("nilaites1", "nilaites2A", "nilaites2S", "nilaites2B", "nilaites3A", "nilaites3S",
                                   "nilaites3B"));
    EXPECT_THAT(olderProgrammeScoreTables(), ElementsAre("nilaites2A", "nilaites2S", "nilaites2B", "nilaites3A",
                                                         "nilaites3S", "nilaites3B"));
}

// L stands for the first semester and P for the second, but P is also the letter of practice
// tests, so position matters: in LeggerPP the first P is the semester and the second the domain.
// Class 2 gives K2L in one comment family and KL2 in the other.
TEST(OlderTypes, TheTwoCommentFamiliesDifferInTheOrderOfClassAndSemester)
{
    using enum Semester;
    EXPECT_EQ(perClassCommentTable(TestType::Concept, 2, First), "KomentarK2L");
    EXPECT_EQ(cardCommentTable(TestType::Concept, First, 2), "KomentarKL2");
    EXPECT_EQ(perClassLedger(Second, 7, TestType::Attitude), "LeggerP7A");
    EXPECT_EQ(perClassAttitudeSummary(Second, 3), "LeggerP3ASum");
    EXPECT_EQ(perClassSemesterLedger(First, 4), "LedgerL4");
    EXPECT_EQ(intermediateLedger(Second, TestType::Practice), "LeggerPP");
    EXPECT_EQ(perClassAttendanceTable(Second, 5), "dataabsensiswaP5");
    EXPECT_EQ(olderPersonalityTable(Second), "Kepribadian1P");
    EXPECT_EQ(olderPracticeLedger(4), "LeggerP4L");
    EXPECT_EQ(subAreaCommentTable(true), "KomentarST1P");
    EXPECT_EQ(subAreaCommentTable(false), "KomentarTT1P");
}

} // namespace
} // namespace sorandi
