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
