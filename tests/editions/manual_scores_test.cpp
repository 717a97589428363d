/*
 * Drives the windows frmNilUraian and frmPsiko by keys, clicks and cell edits, then checks their
 * grids and the stored scores. A test first writes a plan to tesehb and its items to datates,
 * because choosing the test copies those items to TempSoal. From there a student is picked, an
 * indicator chosen and raw scores typed, and saving turns them into an indicator score and the
 * mean over the plan's indicators. The row goes to a score table that depends on the class and the
 * window, and the tests read it back with SQL.
 */
#include "support/window_test.h"

#include <functional>

namespace sorandi::test {
namespace {

class ManualScores : public WindowTest {
protected:
    // JumlahInd is the divisor of the test's mean, so an indicator without a score pulls it down.
    // Only indicators 1 and 2 get a name here, and the date is day first: 04/09/2006 is stored
    // with the score as 2006-09-04.
    void plan(const QString& KodeTes, const QString& BentukTes, const QString& Kelas, int JumlahInd)
    {
        db.insert("tesehb", {{"KodeTes", KodeTes},
                             {"KodeMP", "MP00003"},
                             {"NamaMP", "Fisika"},
                             {"Kelas", Kelas},
                             {"Semester", "SM 1"},
                             {"BentukTes", BentukTes},
                             {"JumlahInd", JumlahInd},
                             {"TanggalTest", "04/09/2006"},
                             {"Komp1", "gerak"},
                             {"Komp2", "gaya"},
                             {"TND", "NA"}});
    }

    /// Items by number: indicator, weight, maximum.
    void addItems(const QString& KodeTes, const std::vector<std::tuple<int, QString, double, Value>>& items)
    {
        // The maximum is a Value and not a number so that an item can be planned without one, by
        // passing Value().
        for (const auto& [NoSoal, NoInd, weight, maximum] : items)
            db.insert("datates", {{"KodeTes", KodeTes},
                                  {"NoSoal", NoSoal},
                                  {"NoInd", NoInd},
                                  {"BobotSoal", weight},
                                  {"SkorMax", maximum}});
    }

    // Opens a window of its own, so call it once per window and close that window before the next
    // call. The plan and items must be in the database by then.
    void chooseTest(const QString& window, const QString& typed, const QString& Pararel)
    {
        open(window);
        focus("txtKodeTes");
        // The code is typed key by key because the list of tests narrows with each character, and
        // Return takes the test from it.
        for (const QChar character : typed)
            type(character);
        press(Qt::Key_Return);
        // No field is named here: the group goes where Return has left the focus.
        enter(Pararel);
    }

    /// Picks the student, chooses the indicator and types the raw scores, item by item.
    void enterScores(const Student& student, const QString& NoKomp, const std::vector<std::pair<QString, QString>>& raw)
    {
        // Needs a test and group already chosen, and can be repeated for another student in the
        // same window. The student is found by NIS, so namesakes stay apart.
        pickRow("DataGrid2", student.NIS);
        inDialog("DlgKetentuan", [&] { press(Qt::Key_Return); });
        enter(NoKomp);
        // Columns of DataGrid3 count from 0: indicator, item, maximum, raw score. The row is found
        // by its item number.
        for (const auto& [NoSoal, score] : raw)
            editCell("DataGrid3", NoSoal, 3, score);
    }
};

TEST_F(ManualScores, WeightedRawScoresBecomeIndicatorScoresAndTheirMean)
{
    // UH10 is inserted before UH1 and begins with the same letters, so taking the first row that
    // matches the prefix would open the wrong test.
    plan("UH10", "Tes Uraian", "10", 1);
    plan("UH1", "Tes Uraian", "10", 3);
    addItems("UH1", {{1, "1", 1, 4}, {2, "1", 2, 5}, {3, "1", 1, 10}, {4, "2", 1, 10}});
    const Student ani = school.addStudent({.Namalengkap = "ANI"});
    // This row has a score for indicator 3 but no NIS or name, so it can only be matched by its
    // participant number. Saving must fill it in and keep the 90.
    db.insert("NilaiTes1", {{"KodeMP", "MP00003"},
                            {"KodeTes", "UH1"},
                            {"NoPeserta", ani.NoPeserta},
                            {"Kelas", "10"},
                            {"Pararel", "A"},
                            {"NilaiKomp3", 90}});

    chooseTest("frmNilUraian", "UH1", "A"); // the full code comes before UH10
    EXPECT_EQ(text("txtKodeTes"), "UH1");
    enterScores(ani, "1", {{"1", "3"}, {"2", "5"}, {"3", "5"}});
    EXPECT_EQ(text("txtKompetensi"), "gerak");
    click("cmdSimpan");
    // 1 x 3/4 + 2 x 5/5 + 1 x 5/10 = 3.25 of the weights' 4: 81.25; the test's three indicators hold 81.25, 0 and 90.
    EXPECT_THAT(table("SELECT Nilai FROM TempSoal WHERE NoKomp = '1' ORDER BY NoSoal"),
                ElementsAre("0.75", "2", "0.5"));
    // The mean is (81.25 + 0 + 90) / 3 = 57.0833: indicator 2 has no score yet and counts as 0.
    EXPECT_THAT(table("SELECT NilaiKomp1, round(NilaiKomp, 4) FROM NilaiTes1"), ElementsAre("81.25|57.0833"));

    // 8 of 10 gives 80, and the mean becomes (81.25 + 80 + 90) / 3 = 83.75. The second save
    // updates the same row and leaves indicator 1 as it was.
    enterScores(ani, "2", {{"4", "8"}});
    click("cmdSimpan");
    EXPECT_THAT(
        table("SELECT KodeMP, KodeTes, NoPeserta, NIS, Nama, TipeTes, Semester, Tanggal, NilaiKomp1, NilaiKomp2, "
              "NilaiKomp3, NilaiKomp FROM NilaiTes1"),
        ElementsAre("MP00003|UH1|" + ani.NoPeserta + "|" + ani.NIS +
                    "|ANI|PPK|SM 1|2006-09-04|81.25|80|90|"
                    "83.75"));
    // The grid keeps the decimal point of a whole number, and a column without a score shows the
    // point alone.
    EXPECT_THAT(rows("DataGrid4"), ElementsAre(ani.NoPeserta + "|ANI|81.25|80.|90.|.|."));

    click("cmdExit");
    // Only the test that was scored is marked OK; UH10 keeps its NA.
    EXPECT_THAT(table("SELECT KodeTes, TND FROM tesehb ORDER BY KodeTes"), ElementsAre("UH1|OK", "UH10|NA"));
}

TEST_F(ManualScores, ACodeTypedInSmallLettersFindsTheTestsThatBeginWithIt)
{
    plan("UH1", "Tes Uraian", "10", 1);
    plan("UH2", "Tes Uraian", "10", 1);
    addItems("UH2", {{1, "1", 1, 10}});
    open("frmNilUraian");
    focus("txtKodeTes");
    // Small letters match the capitals of the stored codes, so both tests stay listed until the
    // digit tells them apart.
    type("u");
    type("h");
    EXPECT_THAT(rows("DataGrid1"), ElementsAre("UH1|Fisika|04/09/2006|10|SM 1|1|Tes Uraian",
                                               "UH2|Fisika|04/09/2006|10|SM 1|1|Tes Uraian"));
    type("2");
    press(Qt::Key_Return);
    EXPECT_EQ(text("txtKodeTes"), "UH2");
    EXPECT_EQ(text("txtKelas"), "10");
    // Taking the test has copied its items before any group or student is entered.
    EXPECT_THAT(table("SELECT KodeTes, NoSoal FROM TempSoal"), ElementsAre("UH2|1"));
}

TEST_F(ManualScores, TheItemsOfTheIndicatorShowTheirMaximumsAndARawScoreOfNothingYet)
{
    plan("UH3", "Tes Uraian", "10", 2);
    addItems("UH3", {{1, "1", 1, 7.5}, {2, "2", 1, 10}, {3, "1", 2, Value()}});
    const Student ani = school.addStudent({.Namalengkap = "ANI"});
    chooseTest("frmNilUraian", "UH3", "A");
    // With no raw scores to type, this stops once the indicator is chosen and the grid is filled.
    enterScores(ani, "1", {});
    // Item 2 belongs to indicator 2 and is left out. Item 3 has no maximum and shows an empty
    // cell, not a 0.
    EXPECT_THAT(rows("DataGrid3"), ElementsAre("1|1|7.5|0", "1|3||0"));
}

TEST_F(ManualScores, TakingTheTestAgainOrTypingAnotherGroupLeavesNoRawScoresToSave)
{
    plan("UH4", "Tes Uraian", "10", 1);
    addItems("UH4", {{1, "1", 1, 10}});
    const Student ani = school.addStudent({.Namalengkap = "ANI"});
    // Each change is paired with the reason it must disable saving, which is printed if the check
    // fails.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the items are copied again, without their raw scores",
         [&] {
             focus("txtKodeTes");
             press(Qt::Key_Return);
         }},
        {"the row would be stored under that group", [&] { fill("txtPararel", "B"); }},
    };
    for (const auto& [why, change] : changes) {
        chooseTest("frmNilUraian", "UH4", "A");
        enterScores(ani, "1", {{"1", "5"}});
        // Saving has to be possible first, otherwise the check after the change would pass without
        // proving anything.
        ASSERT_TRUE(isEnabled("cmdSimpan"));
        change();
        EXPECT_FALSE(isEnabled("cmdSimpan")) << why;
        // Nothing was saved, so the next change starts from a new window with the same data.
        closeWindow();
    }
}

TEST_F(ManualScores, AGroupTypedInASmallLetterListsAndPicksItsStudents)
{
    plan("UH5", "Tes Uraian", "10", 1);
    addItems("UH5", {{1, "1", 1, 10}});
    const Student ani = school.addStudent({.Namalengkap = "ANI"});
    chooseTest("frmNilUraian", "UH5", "a");
    enterScores(ani, "1", {{"1", "6"}});
    click("cmdSimpan");
    // The student is found although her group is stored as a capital A, and the score row keeps
    // the letter as it was typed.
    EXPECT_THAT(table("SELECT NIS, Pararel, NilaiKomp FROM NilaiTes1"), ElementsAre(ani.NIS + "|a|60"));
}

TEST_F(ManualScores, NothingIsSavedWithoutMaximumsOrATableOrForTheStudentBefore)
{
    plan("UH7", "Tes Uraian", "7", 1);
    addItems("UH7", {{1, "1", 1, 10}});
    plan("UH8", "Tes Uraian", "10", 1);
    addItems("UH8", {{1, "1", 1, Value()}, {2, "1", 1, 10}});
    const Student ani = school.addStudent({.Namalengkap = "ANI"});
    const Student budi = school.addStudent({.Namalengkap = "BUDI"});
    // Moves BUDI to class 7 in the table itself, so the Student returned earlier is out of date
    // and junior is built with the new class.
    db.execute("UPDATE dataprisiswa SET Kelas = '7' WHERE NIS = ?", {budi.NIS});
    const Student junior = {budi.NIS, "BUDI", "7", "A", budi.NoPeserta};

    chooseTest("frmNilUraian", "UH8", "A");
    // Item 1 has no maximum to divide by, so the save is refused as a whole even though item 2
    // could be scored.
    enterScores(ani, "1", {{"1", "5"}, {"2", "5"}});
    click("cmdSimpan");
    EXPECT_THAT(takeTexts(),
                ElementsAre("Skor maksimum dan bobot setiap butir soal harus ditetapkan sebagai panduan pensekoran."));
    // The raw scores typed before survive this edit: 5/10 and 5/10 make 1 of the weights' 2, which
    // is 50.
    editCell("DataGrid3", "1", 2, "10"); // the teacher fills the maximum in
    click("cmdSimpan");
    EXPECT_THAT(table("SELECT NilaiKomp FROM NilaiTes1"), ElementsAre("50"));

    pickRow("DataGrid2", ani.NIS); // a new pick leaves nothing to save until its indicator is chosen
    EXPECT_FALSE(isEnabled("cmdSimpan"));
    closeWindow();

    chooseTest("frmNilUraian", "UH7", "A");
    enterScores(junior, "1", {{"1", "5"}});
    click("cmdSimpan");
    EXPECT_THAT(takeTexts(), ElementsAre("Nilai tidak tersimpan."));
    // Both tables are read so that a class 7 score put into another class's table would show up.
    // Only the earlier UH8 row is there.
    EXPECT_THAT(table("SELECT KodeTes FROM NilaiTes1 UNION ALL SELECT KodeTes FROM NilaiTes2"), ElementsAre("UH8"));
}

TEST_F(ManualScores, TheStudentsOwnRowTakesTheScoreAndAnotherStudentsRowIsLeftAlone)
{
    plan("UH2", "Tes Uraian", "10", 2);
    addItems("UH2", {{1, "1", 1, 4}, {2, "1", 1, 4}});
    const Student ani = school.addStudent({.Namalengkap = "ANI"});
    const Student citra = school.addStudent({.Namalengkap = "CITRA"});
    // ANI's row under her number before the class was coded again, and BUDI's under the number CITRA has now.
    for (const auto& [NoPeserta, NIS, Nama] :
         {std::tuple<QString, QString, QString>("1A01009", ani.NIS, "ANI"), {citra.NoPeserta, "B-77", "BUDI"}})
        db.insert("NilaiTes1", {{"KodeMP", "MP00003"},
                                {"KodeTes", "UH2"},
                                {"NoPeserta", NoPeserta},
                                {"NIS", NIS},
                                {"Nama", Nama},
                                {"Kelas", "10"},
                                {"Pararel", "A"},
                                {"NilaiKomp2", 60}});

    chooseTest("frmNilUraian", "UH2", "A");
    // ANI is matched by NIS, not by number: her row under 1A01009 is updated and takes her present
    // number instead of a second row being added.
    enterScores(ani, "1", {{"1", "4"}, {"2", "2"}});
    click("cmdSimpan");
    // CITRA's number is taken by a row with another NIS, so her save is refused with a message
    // that names both students.
    enterScores(citra, "1", {{"1", "4"}, {"2", "4"}});
    click("cmdSimpan");
    EXPECT_THAT(takeTexts(), Contains("Nilai CITRA tidak dapat disimpan: pada tes ini nomor peserta " +
                                      citra.NoPeserta + " sudah berisi nilai BUDI."));
    // ANI's own row, with her present number: (4/4 + 2/4) / 2 of indicator 1 is 75, and (75 + 60) / 2 the test's.
    EXPECT_THAT(table("SELECT NoPeserta, NIS, NilaiKomp1, NilaiKomp2, NilaiKomp FROM NilaiTes1 ORDER BY NIS"),
                ElementsAre(ani.NoPeserta + "|" + ani.NIS + "|75|60|67.5", citra.NoPeserta + "|B-77|0|60|0"));
}

TEST_F(ManualScores, APracticalTestIsScoredForThePickedNamesakeAndLeftUnmarked)
{
    plan("PR1", "Tes Pengamatan", "11/IPS", 1);
    addItems("PR1", {{1, "1", 1, 4}, {2, "1", 1, 4}});
    school.addStudent({.Namalengkap = "SITI", .Kelas = "11/IPS"});
    // The namesake added last is the one picked, so a lookup by name that stops at the first SITI
    // would store the wrong NIS.
    const Student second = school.addStudent({.Namalengkap = "SITI", .Kelas = "11/IPS"});

    // Its buttons come before its fields: it opens on "Exit", the last button that can be used, and the fields follow.
    open("frmPsiko");
    EXPECT_EQ(focused(), "cmdExit");
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "txtKodeTes");
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "cmdExit");
    // chooseTest opens the window again, so the one used for the focus checks is closed first.
    closeWindow();

    chooseTest("frmPsiko", "PR1", "A");
    enterScores(second, "1", {{"1", "4"}, {"2", "2"}});
    click("cmdSimpan");
    click("cmdExit");
    // 4/4 and 2/4 make 1.5 of the weights' 2, which is 75, and with one indicator the mean is the
    // same.
    EXPECT_THAT(table("SELECT NIS, NoPeserta, TipeTes, NilaiKomp1, NilaiKomp FROM NilaiTes2S"),
                ElementsAre(second.NIS + "|" + second.NoPeserta + "|Tes Psikomotorik|75|75"));
    // Unlike the essay window, this one leaves the plan's TND at NA after a save and an exit.
    EXPECT_EQ(db.scalar("SELECT TND FROM tesehb").text(), "NA");
}

} // namespace
} // namespace sorandi::test
