/*
 * Checks how numbers and dates are turned into text and read back, and which school year and
 * semester a date falls in. Number output comes in several forms with different rounding, and
 * reading comes in a lenient and a strict form, so the tests set them side by side. The semester
 * test also moves the clock that today() reads.
 */
#include "domain/dates.h"
#include "domain/numbers.h"
#include "domain/semester.h"
#include "platform/clock.h"
#include "support/printers.h"

namespace sorandi {
namespace {

TEST(Numbers, FormatsRoundHalvesAwayFromZero)
{
    // A # place without a digit to show is dropped but the point stays, so 80 gives "80." and 0
    // gives "."; a 0 place is filled, so 7 gives "007". The double nearest 1.005 lies just below
    // it, yet 1.01 is expected, so rounding must go by the decimal digits. A negative value that
    // rounds to zero loses its sign.
    const std::tuple<Number, const char*, const char*> cases[] = {
        {80, "###.##", "80."},       {0.5, "###.##", ".5"},       {0, "###.##", "."},
        {78.125, "###.##", "78.13"}, {1.005, "###.##", "1.01"},   {99.995, "###.##", "100."},
        {0.004, "###.##", "."},      {0.005, "##0.#0", "0.01"},   {80, "##0.#0", "80.00"},
        {0, "##0.#0", "0.00"},       {-2.345, "##0.#0", "-2.35"}, {-0.001, "##0.#0", "0.00"},
        {72.5, "###", "73"},         {7, "000", "007"},           {std::nullopt, "##0.#0", ""},
    };
    for (const auto& [value, format, expected] : cases)
        EXPECT_EQ(formatNumber(value, format), expected);
}

// Differs from formatNumber, which turns 72.5 into 73: here a half goes to the even neighbour, 72.
TEST(Numbers, WholeNumbersRoundHalvesToEven)
{
    EXPECT_EQ(roundToEven(72.5), 72);
    EXPECT_EQ(roundToEven(73.5), 74);
    EXPECT_EQ(roundToEven(72.51), 73);
}

TEST(Numbers, WithoutAFormatHaveFifteenDigitsAndNoExponent)
{
    // printedNumber keeps the place of the sign free with a space, which plainNumber and
    // shortNumber do not.
    EXPECT_EQ(printedNumber(215.0 / 3), " 71.6666666666667");
    EXPECT_EQ(printedNumber(0), " 0");
    EXPECT_EQ(printedNumber(-3), "-3");
    EXPECT_EQ(printedNumber(std::nullopt), "");
    EXPECT_EQ(plainNumber(1e20), "100000000000000000000");
    EXPECT_EQ(plainNumber(0.00001), "0.00001");
    EXPECT_EQ(shortNumber(215.0 / 3), "71.67");
    EXPECT_EQ(shortNumber(74.999), "75");
}

TEST(Numbers, AreReadFromTheStartOfAText)
{
    // Spaces between digits are skipped, and reading ends at a second point or any other
    // character, giving 0 when no digit was found. parseNumber below takes the whole text or
    // nothing and allows spaces only around the number.
    const std::pair<const char*, double> cases[] = {
        {" 1 2 3", 123}, {"12.5.7", 12.5}, {"12e3", 12}, {"7.", 7}, {".5x", 0.5}, {"A12", 0}, {"", 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(leadingNumber(text), expected) << text;

    EXPECT_EQ(parseNumber(" 72.5 "), 72.5);
    for (const char* text : {"", "72,5", "7x", "1e2", "nan", "."})
        EXPECT_EQ(parseNumber(text), std::nullopt) << text;
}

TEST(Dates, AreWrittenInIndonesianAndReadDayFirst)
{
    EXPECT_EQ(formatDate({2007, 8, 5}, "dd-mmmm-yyyy"), "05-Agustus-2007");
    EXPECT_EQ(formatDate({2007, 12, 5}, "dd-mmm-yyyy"), "05-Des-2007");
    EXPECT_EQ(formatDate({2007, 3, 5}, "yyyymmdd"), "20070305");
    EXPECT_EQ(parseDate("5/03/2007"), QDate(2007, 3, 5));
    EXPECT_FALSE(parseDate("30/02/2007").isValid());
    EXPECT_FALSE(parseDate("2007-03-05").isValid());
}

TEST(Dates, TheSchoolYearTurnsInAugustAndTheSemesterAlsoInFebruary)
{
    // January still belongs to the first semester that began in August, so the semester changes on
    // 1 February while the school year stays 2006/2007 until 31 July.
    const std::tuple<QDate, const char*, Semester> cases[] = {
        {{2007, 1, 31}, "2006/2007", Semester::First},
        {{2007, 2, 1}, "2006/2007", Semester::Second},
        {{2007, 7, 31}, "2006/2007", Semester::Second},
        {{2007, 8, 1}, "2007/2008", Semester::First},
    };
    for (const auto& [date, year, semester] : cases) {
        setToday(date);
        EXPECT_EQ(SchoolYear::of(today()).text(), year);
        EXPECT_EQ(SemesterAktif(), semester);
    }
    // The date outlives the loop, so it is cleared here and does not reach tests that run later.
    setToday({});
}

} // namespace
} // namespace sorandi
