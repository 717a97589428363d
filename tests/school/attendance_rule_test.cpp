/*
 * Drives the window frmIsiMaxAbsen and compares what it stores in AturanAbsen, read back as
 * percentage|days. The first test confirms both boxes by Enter and follows the rounding into the
 * stored row and the message. The second skips the Enter after the percentage, so a bad value
 * there is caught when the days are entered, and the row has to stay at 0|0.
 */
#include "support/window_test.h"

namespace sorandi::test {
namespace {

class AttendanceRule : public WindowTest {
protected:
    AttendanceRule() { open("frmIsiMaxAbsen"); }

    QString storedRule() { return table("SELECT * FROM AturanAbsen").join(" and "); }
};

TEST_F(AttendanceRule, HalfDaysGoToTheEvenNumber)
{
    EXPECT_EQ(text("txtHE"), "");
    const std::tuple<QString, QString, QString> cases[] = {
        {"10", "35", "4"}, {"20", "115", "23"}, {"14", "175", "25"}, {"0", "200", "0"}, {"10", "25.0", "2"},
    };
    // Ten percent of 35 is 3.5 and becomes 4, while ten percent of 25.0 is 2.5 and becomes 2.
    for (const auto& [percentage, days, allowed] : cases) {
        focus("txtProsentase");
        enterEach({percentage, days});
        EXPECT_EQ(storedRule(), percentage + "|" + allowed);
        EXPECT_TRUE(takeTexts().at(0).contains(allowed == "0" ? "Tidak ada persyaratan" : ": " + allowed + "."));
    }
    press(Qt::Key_Return);
    open("frmIsiMaxAbsen");
    EXPECT_EQ(text("txtHE"), "20"); // 2 * 100 / 10, not the 25 that was typed
}

TEST_F(AttendanceRule, BadEntriesStoreNothingEvenWhenThePercentageWasNotConfirmed)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"21", "100", "txtProsentase"}, {"7.5", "100", "txtProsentase"},
        {"-1", "100", "txtProsentase"}, {"", "100", "txtProsentase"},
        {"10", "x", "txtHE"},           {"10", "-5", "txtHE"},
    };
    for (const auto& [percentage, days, refusedBox] : cases) {
        fill("txtProsentase", percentage);
        enter("txtHE", days);
        EXPECT_EQ(takeTexts().size(), 1);
        EXPECT_EQ(focused(), refusedBox);
        EXPECT_EQ(storedRule(), "0|0") << percentage << " of " << days;
    }
}

} // namespace
} // namespace sorandi::test
