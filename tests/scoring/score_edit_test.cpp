/*
 * Tests the window in which a group's scores are typed or corrected. A test opens the list for one
 * planned test, types marks cell by cell, saves them with a password and compares NilaiTes1 and
 * the grid. Scores that should be listed are stored before the window opens; one test stores them
 * afterwards to play an import made meanwhile.
 */
#include "support/window_test.h"

namespace sorandi::test {
namespace {

class ScoreEditing : public WindowTest {
protected:
    void openOn(const QString& KodeTes)
    {
        chooseMenu("mnuEdit");
        enterEach({"fis", "10", "1", KodeTes, "a"});
    }

    void typeScores(const QStringList& scores)
    {
        // Return goes on to the next mark, so an empty text passes a cell and leaves its mark
        // alone.
        for (const QString& score : scores) {
            type(score);
            press(Qt::Key_Return);
        }
    }

    void save()
    {
        // Queued first, as F1 opens the dialog.
        willGivePassword("frmPwdGet", "guru");
        press(Qt::Key_F1);
    }

    QStringList stored(const QString& columns) { return table("SELECT " + columns + " FROM NilaiTes1 ORDER BY NIS"); }

    // The planned test needs this duty, and members are built in the order they are declared.
    const Duty physics = school.addDuty();
    const QString test = school.planTest(physics, {.standards = {70, 80}});
    const Student ani = school.addStudent({.Namalengkap = "ANI"});
    const Student budi = school.addStudent({.Namalengkap = "BUDI"});
    const Student cici = school.addStudent({.Namalengkap = "CICI"});
};

TEST_F(ScoreEditing, MarksAreCorrectedAndTypedLineByLine)
{
    // The passed cell must keep its full precision: (66.6667 + 90) / 2 is 78.3333, whereas the
    // 66.67 shown in the grid would give 78.335.
    school.score(test, ani, {200.0 / 3, 50}, {{"Tagihan", "Remedial"}, {"Jumrem", 2}, {"Kesimpulan1", "Lama"}});
    openOn(test);
    typeScores({"", "90", "105"});
    EXPECT_THAT(takeTexts(), ElementsAre("BUDI: Nilai harus berupa angka 0 sampai 100, bukan \"105\"."));
    // Takes the place of the refused 105. A typed 0 is a mark, so BUDI gets (72.5 + 0) / 2 =
    // 36.25.
    typeScores({"72,5", "0"});
    type("9"); // A slip on the next line, rubbed out again.
    press(Qt::Key_Backspace);
    save();

    // ANI's old remark is cleared because her score has changed. CICI has no marks and so gets no
    // row.
    EXPECT_THAT(stored("Nama, round(NilaiKomp, 4), Tagihan, Jumrem, Tanggal, KD, Kesimpulan1"),
                ElementsAre("ANI|78.3333|Remedial|2|2006-09-04|KD 1|-", "BUDI|36.25|Perdana|0|2006-09-04|KD 1|-"));
    EXPECT_THAT(rows("gridNilai"),
                ElementsAre("1A01001|1001|ANI|66.67|90|78.33|Remedial 2 kali", "1A02002|1002|BUDI|72.5|0|36.25|Perdana",
                            "1A03003|1003|CICI||||Belum ada nilai"));
}

TEST_F(ScoreEditing, ACorrectionDoesNotUndoAnImportMadeSinceTheListWasShown)
{
    openOn(test);
    // Stored after the list was read, so the window still takes her cells for empty. Saving must
    // write just the typed 60 and leave the 50.
    school.score(test, ani, {40, 50});
    type("60");
    save();
    EXPECT_THAT(stored("NilaiKomp1, NilaiKomp2, NilaiKomp"), ElementsAre("60|50|55"));
}

TEST_F(ScoreEditing, ARemedialEntryCountsOnceAndIsCappedAtTheStandards)
{
    school.score(test, ani, {40, 50});
    openOn(test);
    press(Qt::Key_F7);
    typeScores({"95"});
    type("75");
    // Caps at the standards 70 and 80: 95 becomes 70, while 75 is below its own and stays.
    press(Qt::Key_F8);
    save();
    // Nothing is left to save, and a second count would make the remedials 2.
    press(Qt::Key_F1);
    EXPECT_THAT(stored("NilaiKomp1, NilaiKomp2, NilaiKomp, Tagihan, Jumrem"), ElementsAre("70|75|72.5|Remedial|1"));
}

TEST_F(ScoreEditing, AnAttitudeRunsFromOneToFourAndHasNoCap)
{
    openOn(school.planTest(physics, {.type = TestType::Attitude, .standards = {0, 0}}));
    type("5");
    // No password is queued, so the mark must be refused before one is asked for.
    press(Qt::Key_F1);
    EXPECT_THAT(takeTexts(), ElementsAre("ANI: Nilai harus berupa angka 1 sampai 4, bukan \"5\"."));
    type("3");
    // The standards here are 0, and a cap at them would wipe out the 3.
    press(Qt::Key_F8);
    save();
    EXPECT_THAT(stored("NilaiKomp1, NilaiKomp2, NilaiKomp"), ElementsAre("3|0|3"));
}

TEST_F(ScoreEditing, TypedMarksOutliveARefusedPasswordAndASlipOnTheCloseBox)
{
    openOn(test);
    typeScores({"80"});
    inDialog("frmPwdGet", [&] { click("cmdCancel"); });
    press(Qt::Key_F1);
    // Answers the question that closing raises, so the window stays open with its marks.
    willAnswer(false);
    closeWindow();
    EXPECT_EQ(takeTexts().size(), 2);
    EXPECT_THAT(stored("NIS"), IsEmpty());
    // Of two indicators one is blank and counts as 0, hence 40.
    EXPECT_EQ(rows("gridNilai").front(), "1A01001|1001|ANI|80||40|Belum disimpan");
}

TEST_F(ScoreEditing, AScoreStaysWithItsStudentWhenTheClassIsCodedAnew)
{
    school.score(test, ani, {60, 60});
    // ANI and BUDI swap numbers, but ANI's stored row still has her old one, which is now BUDI's.
    school.set("dataprisiswa", ani, {{"NoPeserta", budi.NoPeserta}});
    school.set("dataprisiswa", budi, {{"NoPeserta", ani.NoPeserta}});
    school.set("dataprisiswa", cici, {{"NoPeserta", "-"}});
    openOn(test); // Cici, Budi, Ani.
    for (const char* reason : {"CICI belum mempunyai nomor peserta", "1A01001 sudah berisi nilai ANI"}) {
        type("10");
        save();
        EXPECT_THAT(takeTexts().join("").toStdString(), testing::HasSubstr(reason));
        // Clears the refused mark, or the next save would meet it again.
        press(Qt::Key_Delete);
        press(Qt::Key_Down);
    }
    // ANI's line: (90 + 60) / 2 = 75.
    type("90");
    save();
    // Her row takes her present number, and so leaves BUDI's free for his first score.
    press(Qt::Key_Up);
    type("40");
    save();
    EXPECT_THAT(stored("Nama, NoPeserta, NilaiKomp"), ElementsAre("ANI|1A02002|75", "BUDI|1A01001|20"));
}

} // namespace
} // namespace sorandi::test
