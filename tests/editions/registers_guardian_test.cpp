#include "editions/registers/guardian_window.h"
#include "support/window_test.h"

namespace sorandi::test {
namespace {

class GuardianRegister : public WindowTest {
protected:
    GuardianRegister()
    {
        former = school.addParents({.father = "PAK LAMA", .moreOfFather = {{"TND", "WL"}, {"Ampu", 2}}}).father;
        for (const char* NIS : {"1001", "1002"})
            school.addStudent({.NIS = NIS, .more = {{"Status", "Wali"}, {"Wali", former}}});
        school.addStudent({.NIS = "1003", .more = {{"Status", "Asuh"}, {"Wali", "-"}}});
        db.insert("Penghasilan", {{"BesarPenghasilan", "Rp 1 - 2 juta"}});
        open("frmWali");
    }

    /// A new guardian's name, and the two students of the fixture picked for him.
    void enterGuardianOfTwo()
    {
        click("cmdBaru");
        EXPECT_FALSE(isEnabled("cmdSimpan"));
        focus("txtNama");
        type("PAK DARMO");
        EXPECT_TRUE(isEnabled("cmdSimpan"));
        choose("cmbPenghasilan", "Rp 1 - 2 juta");
        openStudentFrame();
        for (const char* NIS : {"1001", "1002"}) {
            enterEach({"10", "A"});
            pickRow("DataGrid1", NIS);
            click("cmdLagi");
        }
    }

    void openStudentFrame()
    {
        focus("txtAmpu");
        press(Qt::Key_Return);
    }

    QStringList guardiansOf() { return table("SELECT NIS, Wali FROM dataprisiswa ORDER BY NIS"); }

    QString former;
    /// The boxes other than the name in which Enter makes an entry savable.
    static constexpr const char* savingBoxes[] = {"txtTempatLahir", "cmbKota",    "cmbKecamatan",
                                                 "cmbKelurahan",   "txtKodePos", "txtTelpon"};
};

TEST_F(GuardianRegister, ANewGuardiansStudentsWaitForHisSave)
{
    enterGuardianOfTwo();
    EXPECT_EQ(text("txtAmpu"), "2");
    EXPECT_THAT(guardiansOf(), ElementsAre("1001|" + former, "1002|" + former, "1003|-"));
    click("cmdBaru"); // "Batal"
    EXPECT_THAT(guardiansOf(), ElementsAre("1001|" + former, "1002|" + former, "1003|-"));

    enterGuardianOfTwo();
    click("cmdSimpan");
    EXPECT_THAT(guardiansOf(), ElementsAre("1001|OT00000002", "1002|OT00000002", "1003|-"));
    EXPECT_THAT(table("SELECT Nama, Hidup, TND, Ampu, Penghasilan FROM dataortu WHERE KTP = 'OT00000002'"),
                ElementsAre("PAK DARMO|Masih Hidup|NO|2|Rp 1 - 2 juta"));
    EXPECT_THAT(table("SELECT KTP, KTPAyah, Nama, Hidup, TglLahir FROM dataibu WHERE KTPAyah = 'OT00000002'"),
                ElementsAre("IB00000002|OT00000002|-|-|NULL"));
    EXPECT_EQ(text("txtKTP"), "OT00000002");
    EXPECT_THAT(table("SELECT Ampu FROM dataortu WHERE KTP = ?", {former}), ElementsAre("2")); // Not lowered.
}

TEST_F(GuardianRegister, AStudentRaisedByHisParentsIsNotLinked)
{
    click("cmdBaru");
    focus("txtNama");
    type("PAK DARMO");
    openStudentFrame();
    enterEach({"10", "A"});
    pickRow("DataGrid1", "1003");
    EXPECT_THAT(takeTexts(),
                ElementsAre("Siswa ini diampu oleh orangtuanya sendiri. Check kembali data siswa Anda!."));
    click("cmdSimpan");
    EXPECT_THAT(table("SELECT Ampu FROM dataortu WHERE Nama = 'PAK DARMO'"), ElementsAre("0"));
    EXPECT_THAT(guardiansOf(), ElementsAre("1001|" + former, "1002|" + former, "1003|-"));
}

TEST_F(GuardianRegister, AnEditKeepsLifeAndRoleAsStored)
{
    db.update("dataortu", {{"Hidup", "Sudah Meninggal"}}, "KTP = ?", {former});
    click("cmdUbah");
    EXPECT_EQ(text("txtAmpu"), "2");
    focus("txtNama");
    type("PAK BARU");
    click("cmdSimpan");
    EXPECT_THAT(table("SELECT Nama, Hidup, TND, Ampu FROM dataortu WHERE KTP = ?", {former}),
                ElementsAre("PAK BARU|Sudah Meninggal|WL|2"));
}

TEST_F(GuardianRegister, WhileBrowsingNothingMakesTheShownGuardianSavable)
{
    focus("txtNama");
    type("X");
    EXPECT_FALSE(isEnabled("cmdSimpan"));
    openStudentFrame();
    EXPECT_FALSE(isVisible("FraSiswa"));
    for (const char* box : savingBoxes)
        EXPECT_TRUE(isLocked(box)) << box;
    EXPECT_TRUE(isLocked("txtAmpu"));
    for (const char* box : savingBoxes) {
        SCOPED_TRACE(box);
        focus(box);
        press(Qt::Key_Return);
        EXPECT_FALSE(isEnabled("cmdSimpan"));
    }
}

TEST_F(GuardianRegister, EnterInTheseBoxesMakesANewGuardianSavable)
{
    for (const char* box : savingBoxes) {
        SCOPED_TRACE(box);
        click("cmdBaru");
        EXPECT_FALSE(isEnabled("cmdSimpan"));
        focus(box);
        press(Qt::Key_Return);
        EXPECT_TRUE(isEnabled("cmdSimpan"));
        click("cmdBaru"); // "Batal"
    }
}

TEST_F(GuardianRegister, HasNoKeysOfItsOwn)
{
    press(Qt::Key_Home); // Would show the first guardian.
    press(Qt::Key_F4);   // Would close the window.
    EXPECT_TRUE(isOpen("frmWali"));
    click("cmdBaru");
    focus("txtNama");
    type("PAK DARMO");
    for (const Qt::Key key : {Qt::Key_F1, Qt::Key_Escape}) // Would save, or cancel.
        press(key);
    EXPECT_EQ(text("cmdBaru"), "Batal");
    EXPECT_THAT(table("SELECT COUNT(*) FROM dataortu"), ElementsAre("1"));
    press(Qt::Key_S, Qt::AltModifier); // "&Simpan"
    EXPECT_THAT(table("SELECT Nama FROM dataortu ORDER BY rowid"), ElementsAre("PAK LAMA", "PAK DARMO"));
}

TEST_F(GuardianRegister, EnterInTheIncomeLeadsStraightToTheStudents)
{
    click("cmdBaru");
    focus("txtNama");
    // No place is known, so the village leads to the postcode.
    enterEach({"PAK DARMO", "SOLO", "12/05/1960", "Islam", "WNI", "JL. MERDEKA 5", "SURAKARTA", "LAWEYAN", "SONDAKAN",
               "57147", "271000", "SLTA", "Wira Swasta", "Middle Manager"});
    EXPECT_EQ(focused(), "cmbPenghasilan");
    enter("Rp 1 - 2 juta");
    EXPECT_TRUE(isVisible("FraSiswa"));
    EXPECT_EQ(focused(), "cmbKelas");
}

TEST_F(GuardianRegister, IsFoundThroughAStudentAndEditedThere)
{
    school.addParents({.father = "PAK LAIN"});
    willType(" ");
    click("cmdCariWali"); // One blank ends the search in silence.
    willType("9999");
    click("cmdCariWali");
    const QString prompt = "Masukan ID Siswa yang data Orangtua/walinya akan dicari  :";
    EXPECT_THAT(takeTexts(), ElementsAre(prompt, prompt, "Siswa dengan No.Induk tsb. tidak tercatat"));

    willType("1002");
    click("cmdCariWali");
    EXPECT_EQ(text("txtKTP"), former);
    click("cmdLanjut");
    takeTexts();
    EXPECT_THAT(rows("DataGrid2"), testing::SizeIs(2));
}

TEST_F(GuardianRegister, MovingOnFromAGuardianFoundThroughHisStudentEndsHisEdit)
{
    school.addParents({.father = "PAK LAIN"});
    willType("1002");
    click("cmdCariWali");
    takeTexts();
    click("cmdLanjut");
    EXPECT_TRUE(isEnabled("cmdSimpan"));
    click("cmdTerakhir");
    EXPECT_EQ(text("txtNama"), "PAK LAIN");
    // Else "Simpan" would write PAK LAIN over the guardian found.
    EXPECT_FALSE(isEnabled("cmdSimpan"));
    EXPECT_FALSE(isVisible("cmdLanjut"));
    EXPECT_FALSE(isVisible("FraSiswa"));
}

TEST_F(GuardianRegister, AFailedSaveOrAUsedUpSeriesStoresNothing)
{
    breakWritesTo("dataprisiswa");
    enterGuardianOfTwo();
    click("cmdSimpan");
    const QStringList said = takeTexts();
    ASSERT_THAT(said, testing::SizeIs(1));
    EXPECT_THAT(said[0].toStdString(), testing::StartsWith("(Err "));
    EXPECT_THAT(table("SELECT COUNT(*) FROM dataortu"), ElementsAre("1"));
    EXPECT_THAT(table("SELECT COUNT(*) FROM dataibu"), ElementsAre("1"));
    EXPECT_THAT(guardiansOf(), ElementsAre("1001|" + former, "1002|" + former, "1003|-"));
    // The window browses again, on the last guardian.
    EXPECT_EQ(text("txtKTP"), former);
    EXPECT_EQ(text("cmdBaru"), "Baru");
    EXPECT_FALSE(isEnabled("cmdSimpan"));

    for (const char* write : {"INSERT", "UPDATE", "DELETE"})
        db.execute(QString("DROP TRIGGER broken_%1_dataprisiswa").arg(write));
    db.update("dataortu", {{"KTP", "OT09999999"}}, "KTP = ?", {former});
    db.update("dataprisiswa", {{"Wali", "OT09999999"}}, "Wali = ?", {former});
    former = "OT09999999";
    enterGuardianOfTwo();
    click("cmdSimpan");
    EXPECT_THAT(takeTexts(), ElementsAre("(Err 0) Kode Wali tidak dapat dibuat."));
    EXPECT_THAT(table("SELECT COUNT(*) FROM dataortu"), ElementsAre("1"));
    EXPECT_THAT(guardiansOf(), ElementsAre("1001|" + former, "1002|" + former, "1003|-"));
}

TEST_F(GuardianRegister, AFailedLinkIsSaidInTheRegistersOwnWords)
{
    click("cmdUbah");
    click("cmdLanjut");
    breakWritesTo("dataprisiswa");
    enterEach({"10", "A"});
    pickRow("DataGrid1", "1001");
    EXPECT_THAT(takeTexts(), ElementsAre("Data Orangtua/Wali dari Siswa dengan NIS yang dimaksud tidak ditemukan....."));
}

TEST_F(GuardianRegister, AFailedEditIsSaidAndTheStoredGuardianShownAgain)
{
    breakWritesTo("dataortu");
    click("cmdUbah");
    focus("txtNama");
    type("PAK BARU");
    click("cmdSimpan");
    const QStringList said = takeTexts();
    ASSERT_THAT(said, testing::SizeIs(1));
    EXPECT_THAT(said[0].toStdString(), testing::StartsWith("(Err "));
    EXPECT_EQ(text("txtNama"), "PAK LAMA");
    EXPECT_EQ(text("cmdUbah"), "Ubah");
    EXPECT_TRUE(isEnabled("cmdUbah"));
}

TEST_F(GuardianRegister, BukaTextEditorOpensTheBoxesButNeitherTheCodeNorASave)
{
    auto& register_ = openWindow<editions::frmWali>("frmWali");
    register_.BukaTextEditor();
    for (const char* box : {"txtNama", "txtTempatLahir", "txtAlamat", "txtKodePos", "txtTelpon", "txtAmpu"})
        EXPECT_FALSE(isLocked(box)) << box;
    EXPECT_TRUE(isEnabled("DTPicker1"));
    EXPECT_TRUE(isLocked("txtKTP"));
    EXPECT_FALSE(isEnabled("txtKTP"));
    focus("txtNama");
    type("X");
    EXPECT_FALSE(isEnabled("cmdSimpan")); // Still browsing: the shown guardian is not to be saved again.
}

TEST_F(GuardianRegister, TellsATextsLengthInCharactersAndInTheBytesThatAreStored)
{
    auto& register_ = openWindow<editions::frmWali>("frmWali");
    const std::pair<QString, QString> lengths[] = {
        {"", "Panjang teks: 0 karakter, 0 byte."},
        {"PAK DARMO", "Panjang teks: 9 karakter, 9 byte."},
        {"Café", "Panjang teks: 4 karakter, 5 byte."}, // é takes two bytes
        // "Wali " 5 bytes, the euro 3, the blank 1 and the face, beyond the 16-bit characters, 4.
        {QString::fromUtf8("Wali \u20AC \U0001F600"), "Panjang teks: 8 karakter, 13 byte."},
    };
    for (const auto& [text, said] : lengths) {
        register_.TampilkanPanjangTeks(text);
        EXPECT_THAT(takeMessages(), ElementsAre(Message{.text = said}));
    }
}

TEST_F(GuardianRegister, ConvertsATextToTheWesternCodePageWithAQuestionMarkForWhatItLacks)
{
    const std::pair<QString, QByteArray> conversions[] = {
        {"Jl. Merdeka 17", "Jl. Merdeka 17"},
        {QString::fromUtf8("Caf\u00E9 \u00FF"), "Caf\xE9 \xFF"},                         // Latin-1 as it is
        {QString::fromUtf8("\u20AC \u0160\u2018\u2019\u0178"), "\x80 \x8A\x91\x92\x9F"}, // the page's own
        {QString::fromUtf8("\u0081\u0080"), "\x81?"}, // an undefined byte stands for itself; U+0080 is no byte
        {QString::fromUtf8("Mu\u0101\u1EBB\u4E2D\U0001F600."), "Mu????."}, // one each
    };
    for (const auto& [text, bytes] : conversions)
        EXPECT_EQ(editions::frmWali::UbahKeAnsi(text), bytes) << text.toStdString();
}

} // namespace
} // namespace sorandi::test
