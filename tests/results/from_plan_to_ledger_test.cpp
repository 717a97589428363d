/*
 * Takes one multiple-choice test from its plan through the import of answers, scores typed by hand
 * and the test report to the subject report, and then reads what has reached the KD table and the
 * ledgers. The steps hand on their results through the database, so planTest() must run before
 * scoreTest(), and both before the reports. Each student has two scores, one for each indicator,
 * and the reports judge them separately before they are averaged.
 */
#include "common/workbook_writer.h"
#include "results_test.h"

namespace sorandi::test {
namespace {

/// The road of a mark through the windows of planning, scoring and the two reports, each reading what the one
/// before it stored.
class FromPlanToLedger : public ResultsTest {
protected:
    void save()
    {
        willGivePassword("frmPwdGet", "guru");
        press(Qt::Key_F1);
    }

    /// KD 3, "Mengukur", with the standards 70 and 80, and a multiple-choice test of four items on it.
    void planTest()
    {
        chooseMenu("mnuSoal");
        enterEach({"10", "fis", "1"});
        press(Qt::Key_Return);
        enterEach(
            {"1", "Besaran", "3", "Mengukur", "Mekanika", "Alat ukur", "Jangka", "60", "100", "80", "80", "100", "60"});
        save();
        press(Qt::Key_Insert);
        enterEach({"Neraca", "90"});
        save();

        showTab("tabRencana", 1);
        press(Qt::Key_Insert);
        enterEach({"uh1", "11/09/2006", "pem", "ulangan h", "pil", "pem", "3", "Jangka", "", "", "Neraca", "", "", "",
                   "", "", "4"});
        save();
        type("abcd");
        save();
        closeWindow();
    }

    /// ANI has 100 and 50 by her answers; BUDI's 60 and 70 are typed.
    void scoreTest()
    {
        // Against the key "abcd" the first two answers are right and give the first indicator 100.
        // Of the last two only C is right, so the second gets 50.
        writeWorkbook(folder.filePath("UH1.xls"), "SCAN", {{"NOUJIAN", "JAWABAN"}, {ani.NoPeserta, "ABCA"}});
        open("frmPilGanda");
        enterEach({"perd", "fis", "10", "1", "UH1"});
        willGivePassword("frmPwdGet", "guru");
        click("cmdTransfer");
        press(Qt::Key_Return);
        closeWindow();

        chooseMenu("mnuEdit");
        enterEach({"fis", "10", "1", "UH1", "a"});
        // ANI's two lines come first and are passed over with nothing typed, so her imported 100
        // and 50 must survive the save.
        for (const char* score : {"", "", "60", "70"}) {
            type(score);
            press(Qt::Key_Return);
        }
        save();
        closeWindow();
        // Clears the messages of scoring, so that the two counted later are the subject report's
        // own.
        takeMessages();
    }
};

TEST_F(FromPlanToLedger, ImportedAndTypedScoresReachBothReportsAndTheLedgers)
{
    planTest();
    scoreTest();

    chooseMenu("mnuklstes");
    enterEach({"Fisika", "Pemahaman Konsep/Penerapan", "UH1", "a"});
    press(Qt::Key_Return);
    const Document testReport = takeDocument();
    EXPECT_EQ(lineWith(testReport, "ANI"), "1|1A01001|ANI|100. (T)|50. (--)|75.|Perlu remedi.");
    EXPECT_EQ(lineWith(testReport, "BUDI"), "2|1A02002|BUDI|60. (--)|70. (--)|65.|Perlu remedi.");

    chooseMenu("mnuklsmp");
    enterEach({"fisika", "10", "A", "SM 1 (Ganjil)", "Pemahaman Konsep/Penerapan", "Pemahaman dan Penerapan Konsep"});
    choose("cmbSK", "Besaran");
    press(Qt::Key_Return);
    enter("Mengukur");
    press(Qt::Key_Return);
    EXPECT_EQ(takeMessages().size(), 2);
    const Document subjectReport = takeDocument();
    EXPECT_EQ(lineWith(subjectReport, "KETUNTASAN"), "KETUNTASAN MINIMAL = 75");
    EXPECT_EQ(lineWith(subjectReport, "Rerata"), "Rerata Kelas|70.00|70.00");

    // The plan numbers this KD 3, hence Nilai3. ANI's (100 + 50) / 2 = 75 just reaches the target,
    // the mean of the standards 70 and 80, and puts the KD in ST3; BUDI's (60 + 70) / 2 = 65 puts
    // it in TT3.
    EXPECT_THAT(table("SELECT Nilai3, ST3, TT3 FROM KFIS ORDER BY NIS"), ElementsAre("75|Mengukur|-", "65|-|Mengukur"));
    EXPECT_THAT(table("SELECT Fis FROM LedgerL ORDER BY NIS"), ElementsAre("75", "65"));
    EXPECT_THAT(table("SELECT Fis, Fis1 FROM LeggerAspekJurLK ORDER BY NIS"), ElementsAre("75|75", "65|65"));
}

} // namespace
} // namespace sorandi::test
