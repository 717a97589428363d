#include "student_test.h"

#include "students/coding/coding.h"

namespace sorandi::test {
namespace {

class Coding : public StudentTest {
protected:
    /// Students in the register alone, without result rows: "A1", "A2", ... in group A.
    void enrol(const QString& Kelas, const QString& Pararel, int count)
    {
        db.transaction([&] {
            for (int number = 1; number <= count; ++number)
                db.insert("dataprisiswa", {{"NIS", Pararel + QString::number(number)},
                                           {"Namalengkap", "SISWA " + QString::number(5000 + number)},
                                           {"Kelas", Kelas},
                                           {"Pararel", Pararel}});
        });
    }

    void loadGroup(const QString& Kelas, const QString& Pararel)
    {
        open("frmSetKelas");
        enter("cmbKelas", Kelas);
        enter(Pararel);
    }

    QString numbersOf(const QString& NIS)
    {
        return table("SELECT NoPeserta, NoAbsen, NoUrut FROM dataprisiswa WHERE NIS = ?", {NIS}).join("");
    }
};

TEST_F(Coding, AGroupIsNumberedByNameAfterTheGroupsBeforeIt)
{
    enrol("11/IPA", "A", 98);
    for (const auto& [NIS, name] : {std::pair("7", "ZAKI"), {"9", "ANI"}, {"8", "ANI"}})
        addStudent({.NIS = NIS, .Namalengkap = name, .Kelas = "11/IPA", .Pararel = "B", .coded = false});
    db.execute("UPDATE KFIS SET Nilai1 = 80, TND = 'OK'");
    db.execute("UPDATE Rapor SET TND = 'NK'");
    db.execute("DELETE FROM KepribadianP");
    loadGroup("11/IPA", "B");
    EXPECT_EQ(text("DataGrid2"), "DAFTAR SISWA KELAS 11/IPA/ RB.BEL. : B");
    EXPECT_EQ(rows("DataGrid2").last(), "7|3|ZAKI|05/03/1991|Perempuan");
    EXPECT_EQ(numbersOf("7"), "-|3|0");
    click("cmdOK");

    EXPECT_THAT(takeTexts(), ElementsAre("Program Seting Kode/No.Ujian Siswa Kelas 11/IPA/Rb.Belajar = B sudah "
                                         "selesai. Silahkan keluar."));
    EXPECT_THAT(rows("DataGrid1"), ElementsAre("8|2B01099|ANI", "9|2B02100|ANI", "7|2B03101|ZAKI"));
    EXPECT_EQ(numbersOf("A1"), "-|0|1");
    EXPECT_EQ(resultRows("9", "NoPeserta, Kelas, Pararel, TA"), (Tally{{"2B02100|11/IPA|B|1", 66}}));
    EXPECT_THAT(table("SELECT DISTINCT Nilai1, k.TND, r.TND, Semester FROM KFIS k, Rapor r, KepribadianP"),
                ElementsAre("80|-|NK|SM 2"));
    EXPECT_EQ(text(focused()), "Exit");
}

TEST_F(Coding, OnlyTheLoadedGroupCanBeCodedAndAFailureLeavesItUncoded)
{
    enrol("10", "A", 2);
    enrol("10", "B", 2);
    loadGroup("10", "A");
    choose("cmbPararel", "B");
    EXPECT_FALSE(isEnabled("cmdOK"));
    enter("C");
    EXPECT_THAT(takeTexts(), ElementsAre("Data Rombongan Belajar tsb. TIDAK DITEMUKAN!"));

    enter("B");
    breakWritesTo("Rapor");
    click("cmdOK");
    EXPECT_THAT(takeTexts(), ElementsAre("disk failure"));
    EXPECT_EQ(numbersOf("B1"), "-|1|0");
    EXPECT_THAT(resultRows("B1", "NIS"), IsEmpty());
}

TEST_F(Coding, NumbersThatDoNotFitAreRefused)
{
    using enum students::CodingRefusal;
    enrol("10", "A", 100);
    enrol("10", "B", 899);
    enrol("10", "C", 1);
    enrol("7", "D", 1);
    EXPECT_EQ(students::codeGroup(db, "10", "A"), RollNumberTooHigh);
    EXPECT_EQ(students::codeGroup(db, "10", "C"), RunningNumberTooHigh);
    EXPECT_EQ(students::codeGroup(db, "7", "D"), UnknownClass);
    EXPECT_THAT(table("SELECT DISTINCT NoPeserta, NoUrut FROM dataprisiswa"), ElementsAre("-|0"));

    db.execute("DELETE FROM dataprisiswa WHERE NIS = 'A100'");
    EXPECT_EQ(students::codeGroup(db, "10", "A"), std::nullopt);
    EXPECT_EQ(students::codeGroup(db, "10", "C"), std::nullopt);
    EXPECT_EQ(numbersOf("A99") + " " + numbersOf("C1"), "1A99099|99|99 1C01999|1|999");
}

/// ANI, BUDI, CICI and DEDI were coded 1A01001 to 1A04004 and scored; then BUDI left, so that CICI and DEDI move up.
TEST_F(Coding, ScoresGoAlongToTheNewNumbersAndNoOtherScoreStaysUnderThem)
{
    const Duty physics = school.addDuty();
    const QString T1 = school.planTest(physics);
    const QString T2 = school.planTest(physics);
    std::vector<Student> students;
    for (const char* name : {"ANI", "BUDI", "CICI", "DEDI"})
        students.push_back(addStudent({.NIS = name, .Namalengkap = name}));
    const Student nobody{.NIS = "-", .Kelas = "10", .Pararel = "A"};
    const auto scoreAs = [&](const QString& KodeTes, Student student, const QString& NoPeserta) {
        student.NoPeserta = NoPeserta;
        school.score(KodeTes, student, {50});
    };
    scoreAs(T1, students[0], "1A01001");
    scoreAs(T1, students[1], "1A02002");
    scoreAs(T1, students[2], "1A03003");
    scoreAs(T1, students[2], "1A09009"); // A second row, which an older import could add.
    scoreAs(T1, nobody, "1A07007");
    scoreAs(T1, {.NIS = "LENI", .Kelas = "10"}, "EX1A02002"); // Set apart at an earlier coding.
    scoreAs(T2, nobody, "1A01001");
    scoreAs(T2, students[2], "1A03003");
    scoreAs(T2, students[3], "1A04004");
    scoreAs(T2, nobody, "1A05005");
    for (const char* number : {"1A01001", "1A02002", "1A03003", "1A04004"})
        db.insert("TabelScan", {{"KodeTes", T1}, {"NoUjian", number}, {"Jawaban", "A"}});
    db.execute("DELETE FROM dataprisiswa WHERE NIS = 'BUDI'");

    EXPECT_EQ(students::codeGroup(db, "10", "A"), std::nullopt);
    EXPECT_THAT(table("SELECT KodeTes, NIS, NoPeserta FROM NilaiTes1 ORDER BY rowid"),
                ElementsAre(T1 + "|ANI|1A01001",       // Hers still.
                            T1 + "|BUDI|EX1A02002-2",  // CICI's now, and the mark is taken.
                            T1 + "|CICI|EX1A03003",    // The earlier of her two.
                            T1 + "|CICI|1A02002",      // The later one is hers.
                            T1 + "|-|1A07007",         // Nobody's number.
                            T1 + "|LENI|EX1A02002",    //
                            T2 + "|-|1A01001",         // ANI keeps her number, and so this row.
                            T2 + "|CICI|1A02002",      //
                            T2 + "|DEDI|1A03003",      // Where CICI's row was.
                            T2 + "|-|1A05005"));       //
    EXPECT_THAT(table("SELECT NoUjian FROM TabelScan ORDER BY rowid"),
                ElementsAre("1A01001", "EX1A02002", "1A02002", "1A03003")); // BUDI's answers are not CICI's.

    // Coded again without a change, nothing moves.
    const QStringList before = table("SELECT NIS, NoPeserta FROM NilaiTes1 ORDER BY rowid");
    EXPECT_EQ(students::codeGroup(db, "10", "A"), std::nullopt);
    EXPECT_EQ(table("SELECT NIS, NoPeserta FROM NilaiTes1 ORDER BY rowid"), before);
}

/// ANI and BUDI were coded 1A01001 and 1A02002, and are coded again without a change: the rows that are not where
/// their numbers say still move, and the rows that are stay as they are.
TEST_F(Coding, CodedAgainWithTheSameNumbersEveryRowStillFollowsItsStudent)
{
    const Duty physics = school.addDuty();
    const QString T1 = school.planTest(physics);
    const QString T2 = school.planTest(physics);
    const Student ani = addStudent({.NIS = "ANI", .Namalengkap = "ANI"});
    const Student budi = addStudent({.NIS = "BUDI", .Namalengkap = "BUDI"});
    const Student leni{.NIS = "LENI", .Kelas = "10", .Pararel = "B"};
    const auto scoreAs = [&](const QString& KodeTes, Student student, const QString& NoPeserta,
                             const Assignments& more = {}) {
        student.NoPeserta = NoPeserta;
        school.score(KodeTes, student, {50}, more);
    };
    scoreAs(T1, ani, "1A01001");
    scoreAs(T1, budi, "EX1A02002"); // Set apart once, and his only row of the test.
    scoreAs(T2, leni, "1A01001");   // Another group's student under ANI's number.
    scoreAs(T2, budi, "1A02002");
    // Two tests for the engine, whose codes differ only in the case of a letter beyond A to Z.
    scoreAs(T1, ani, "1A01001", {{"KodeTes", "Ä1"}});
    scoreAs(T1, ani, "1A01001", {{"KodeTes", "ä1"}});

    EXPECT_EQ(students::codeGroup(db, "10", "A"), std::nullopt);
    EXPECT_EQ(numbersOf("ANI") + " " + numbersOf("BUDI"), "1A01001|1|1 1A02002|2|2");
    EXPECT_THAT(table("SELECT KodeTes, NIS, NoPeserta FROM NilaiTes1 ORDER BY rowid"),
                ElementsAre(T1 + "|ANI|1A01001",  // Where it was.
                            T1 + "|BUDI|1A02002", // Back under his number.
                            T2 + "|LENI|EX1A01001",
                            T2 + "|BUDI|1A02002", //
                            "Ä1|ANI|1A01001",     // Each keeps its row.
                            "ä1|ANI|1A01001"));
}

/// A row without a subject or test code escapes the key that keeps one row for each test and number, so ANI, coded
/// 1A01001, may hold two rows of one test under her own number. Coded again, the earlier of each two is still set
/// apart, though all her rows are where her number says.
TEST_F(Coding, CodedAgainARowWithoutCodeIsStillNoSecondRowOfItsTest)
{
    const Duty physics = school.addDuty();
    const QString T1 = school.planTest(physics);
    Student ani = addStudent({.NIS = "ANI", .Namalengkap = "ANI"});
    EXPECT_EQ(students::codeGroup(db, "10", "A"), std::nullopt);
    ani.NoPeserta = "1A01001";
    school.score(T1, ani, {50}, {{"KodeMP", Value()}});
    school.score(T1, ani, {60}, {{"KodeMP", Value()}});
    // No code and an empty one are the same test.
    school.score(T1, ani, {70}, {{"KodeMP", ""}, {"KodeTes", Value()}});
    school.score(T1, ani, {80}, {{"KodeMP", Value()}, {"KodeTes", ""}});

    EXPECT_EQ(students::codeGroup(db, "10", "A"), std::nullopt);
    EXPECT_THAT(table("SELECT NilaiKomp, NoPeserta FROM NilaiTes1 ORDER BY rowid"),
                ElementsAre("50|EX1A01001", "60|1A01001", "70|EX1A01001", "80|1A01001"));
}

/// Coding again writes what is not yet so, letter for letter, into each of a student's 66 rows, and only that.
TEST_F(Coding, CodedAgainEachResultRowGetsWhatCodingWrites)
{
    const Student ani = addStudent({.NIS = "ANI", .Namalengkap = "ANI"});
    EXPECT_EQ(students::codeGroup(db, "10", "A"), std::nullopt);
    school.set("KFIS", ani, {{"TND", "OK"}, {"Nilai1", 80}});
    school.set("Rapor", ani, {{"NoPeserta", "1a01001"}, {"TND", "NK"}});
    school.set("KepribadianP", ani, {{"Semester", "SM 1"}, {"TND", "B"}});
    school.set("LedgerP", ani, {{"NoPeserta", 1}});

    EXPECT_EQ(students::codeGroup(db, "10", "A"), std::nullopt);
    EXPECT_EQ(resultRows("ANI", "NoPeserta, typeof(NoPeserta)"), (Tally{{"1A01001|text", 66}}));
    EXPECT_EQ(table("SELECT TND, Nilai1 FROM KFIS"), QStringList{"-|80"});
    EXPECT_EQ(table("SELECT TND FROM Rapor"), QStringList{"NK"});
    EXPECT_EQ(table("SELECT Semester, TND FROM KepribadianP"), QStringList{"SM 2|-"});
}

using TransferIn = Coding;

TEST_F(TransferIn, ComesAfterTheHighestNumbersAndKeepsTheRowsValues)
{
    addStudent({.more = {{"NoAbsen", 28}}});
    addStudent({.Pararel = "B", .more = {{"NoAbsen", 30}, {"NoUrut", 58}}});
    const Student dewi = addStudent({.NIS = "9", .Namalengkap = "DEWI", .coded = false});
    school.set("KFIS", dewi, {{"TND", "OK"}, {"Pararel", "C"}});
    db.execute("DELETE FROM LedgerP");
    open("frmSiswaBaru");
    enterEach({"10", "A", "9"});
    EXPECT_EQ(text("txtJumlahSiswa") + " " + text("txtNama") + " " + text("txtNomorTes"), "2 DEWI 1A29059");
    press(Qt::Key_Return);

    EXPECT_THAT(takeTexts(), ElementsAre("Penambahan data Siswa Baru dan penomorannya sudah selesai."));
    EXPECT_EQ(numbersOf("9"), "1A29059|29|59");
    EXPECT_EQ(resultRows("9", "NoPeserta, Pararel"), (Tally{{"1A29059|A", 65}, {"1A29059|C", 1}}));
    EXPECT_EQ(db.scalar("SELECT TND FROM KFIS WHERE NIS = '9'"), "OK");

    focus("cmbKelas");
    enterEach({"10", "A", "9"});
    EXPECT_THAT(takeTexts(), ElementsAre("Siswa tersebut sudah di-Kodefikasi!. Telitilah kembali data Anda!"));
}

TEST_F(TransferIn, TakesNoScoreThatALeaverLeftUnderTheNumber)
{
    addStudent({.Namalengkap = "ANI"});
    const Student budi = addStudent({.Namalengkap = "BUDI"});
    school.score(school.planTest(school.addDuty()), budi, {40});
    db.execute("DELETE FROM dataprisiswa WHERE NIS = ?", {budi.NIS});
    addStudent({.NIS = "9", .Namalengkap = "EKO", .coded = false});
    open("frmSiswaBaru");
    enterEach({"10", "A", "9"});
    press(Qt::Key_Return);
    takeTexts();

    EXPECT_EQ(numbersOf("9"), budi.NoPeserta + "|2|2");
    EXPECT_THAT(table("SELECT NIS, NoPeserta FROM NilaiTes1"), ElementsAre(budi.NIS + "|EX" + budi.NoPeserta));
}

TEST_F(TransferIn, ANumberIsStoredOnlyForTheStudentItWasMadeFor)
{
    enrol("12/IPB", "A", 1);
    open("frmSiswaBaru");
    for (const char* changed : {"cmbKelas", "cmbPararel", "txtNIS"}) {
        focus("cmbKelas");
        enterEach({"12/IPB", "A", "A1"});
        EXPECT_EQ(text("txtNomorTes"), "7A01001");
        fill(changed, "10");
        EXPECT_TRUE(text("txtNomorTes").isEmpty() && !isEnabled("cmdRekam")) << changed;
    }

    enter("A1");
    db.execute("UPDATE dataprisiswa SET NoPeserta = '7A05005'");
    click("cmdRekam");
    db.execute("DELETE FROM dataprisiswa");
    click("cmdRekam");
    EXPECT_THAT(takeTexts(), ElementsAre("Siswa tsb. sudah punya Nomor Tes!",
                                         "Siswa ber No.Induk tsb. tidak tercatat di Rombongan Belajar ini!"));
    EXPECT_THAT(resultRows("A1", "NIS"), IsEmpty());
}

} // namespace
} // namespace sorandi::test
