/*
 * Drives the teacher register and the printed teacher list through keys, clicks and menus, then
 * checks the dataguru table, the messages and the printed lines. Rows that a test needs are stored
 * before the window or list that shows them is opened, so it starts from known data. Messages are
 * collected while keys are pressed and taken afterwards. Answers to a prompt have to be queued
 * before the key that raises it.
 */
#include "support/window_test.h"

namespace sorandi::test {
namespace {

// Expected twice by one test, for a save of the shown person and for a typed number.
const Message duplicateNIP{"Guru dengan No.Induk tsb. sudah tercatat, silahkan isi No.Induk yang baru!", programTitle,
                           Icon::Warning};

class TeacherRegister : public WindowTest {
protected:
    void openWithThreeTeachers()
    {
        // Gives the names "GURU 101" to "GURU 103", so a changed or deleted row can be told by its
        // name.
        for (const char* NIP : {"101", "102", "103"})
            db.insert("dataguru", {{"NIP", NIP}, {"NamaGuru", QString("GURU ") + NIP}});
        open("frmGuru");
    }
};

TEST_F(TeacherRegister, TheFirstTeacherIsEnteredByKeysAlone)
{
    // The postcode is not typed below, so 46132 can reach the teacher's row only from here.
    db.insert("Kota", {{"Kota", "Tasik"}, {"Kec", "CIPEDES"}, {"Kel", "NAGARASARI"}, {"zip", "46132"}});
    chooseMenu("mnuguru");
    // Untidy on purpose: " 15a " has to end as 15A and "[pa'ti" as PATI, while the name keeps its
    // apostrophe and "sk/7" its small letters.
    enterEach({" 15a ", "siti ma'rifah ", "[pa'ti", "17/08/1970", "D 3", "fisika", "IPA", "sk/7", "01/07/1999", "iii/a",
               "Guru Tetap", "jl. melati 3"});
    EXPECT_THAT(items("cmbKota"), ElementsAre("Tasik"));
    enterEach({"Tasik", "cipedes", "nagarasari", "0265"}); // A known village fills in the postcode.
    // No button is clicked and no F1 pressed; this Return is the last key before the row is read.
    press(Qt::Key_Return);

    EXPECT_THAT(
        table("SELECT NIP, NamaGuru, TmpLahir, TglLahir, SK, TMT, Gol, Kelurahan, KodePos, Telpon FROM dataguru"),
        ElementsAre("15A|SITI MA'RIFAH|PATI|1970-08-17|sk/7|1999-07-01|III/A|NAGARASARI|46132|0265"));
    EXPECT_EQ(focused(), "cmdBaru");
    EXPECT_TRUE(isLocked("txtNama") && isVisible("lblNoFoto"));
}

TEST_F(TeacherRegister, KeysWalkTheRowsOnlyWhileBrowsing)
{
    addPicture("101");
    openWithThreeTeachers();
    // Each key starts from where the one before it ended. Insert empties the number, and Home must
    // then leave it empty; Escape brings back 102, the row shown before Insert. PageUp on the
    // first row, 101, stays there.
    const std::pair<Qt::Key, const char*> steps[] = {
        {Qt::Key_PageDown, "103"}, {Qt::Key_PageUp, "102"}, {Qt::Key_Insert, ""},  {Qt::Key_Home, ""},
        {Qt::Key_Escape, "102"},   {Qt::Key_End, "103"},    {Qt::Key_Home, "101"}, {Qt::Key_PageUp, "101"},
    };
    for (const auto& [key, NIP] : steps) {
        press(key);
        EXPECT_EQ(text("txtNIP"), NIP) << key;
    }
    // The walk has ended on 101, the teacher who was given a picture.
    EXPECT_FALSE(isVisible("lblNoFoto"));
    press(Qt::Key_F4);
    EXPECT_FALSE(isOpen("frmGuru"));
}

TEST_F(TeacherRegister, ThisRegisterAndTheStudentsPersonalTabNameTheKeysOfTheirButtons)
{
    // No caption shows a key, so a line above the buttons names them all, the two captions that "Baru" takes included.
    for (const char* window : {"frmGuru", "frmInduk1"}) {
        SCOPED_TRACE(window);
        open(window);
        EXPECT_TRUE(isVisible("lblTombol"));
        EXPECT_EQ(text("lblTombol"), "Tombol: Ins Baru, F1 Simpan, F2 Ubah, F3 Cari, F4 Exit, Esc Batal, Home <<, "
                                     "PgUp <, PgDn >, End >>.");
        closeWindows();
    }
}

TEST_F(TeacherRegister, ATakenNIPIsRefusedEvenWithBlanksAroundIt)
{
    openWithThreeTeachers();
    press(Qt::Key_F1); // Every button is on at the opening, and this one would add the shown person again.
    press(Qt::Key_Insert);
    // The stored number is "102" without a blank, so the comparison has to be made on the trimmed
    // text.
    enterEach({" 102", "lain"});
    press(Qt::Key_F1);

    EXPECT_THAT(takeMessages(), ElementsAre(duplicateNIP, duplicateNIP));
    EXPECT_EQ(text("txtNama"), "LAIN");
    // Still three: neither of the two refused saves added a row.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM dataguru"), 3);
}

TEST_F(TeacherRegister, EditAndDeleteGoByTheShownRowAfterAFailedSearch)
{
    openWithThreeTeachers();
    // The number is queued before F3 asks for it. Taking the last text needs at least one, so a
    // search that succeeds must have shown something too.
    const auto search = [&](const QString& NIP) {
        willType(NIP);
        press(Qt::Key_F3);
        return takeTexts().back();
    };
    search("102");
    EXPECT_EQ(search("999"), "Guru dengan No.Induk tsb. tidak tercatat");
    // The search for 999 failed, so 102 is still the shown row and the one to be edited.
    press(Qt::Key_F2);
    enter("baru");
    press(Qt::Key_F1);
    EXPECT_EQ(text("txtNIP"), "103"); // A save shows the last row.

    // Fails again, now with 103 shown. The delete must therefore take 103 and leave 102 with its
    // new name.
    search("999");
    click("cmdHapus");
    EXPECT_THAT(table("SELECT NIP, NamaGuru FROM dataguru"), ElementsAre("101|GURU 101", "102|BARU"));
}

TEST_F(TeacherRegister, AFailedSaveSaysWhyAndKeepsWhatWasTyped)
{
    open("frmGuru");
    // Set after the window has opened, so that the save is what meets the failure.
    breakWritesTo("dataguru");
    enterEach({"7", "ani"});
    press(Qt::Key_F1);

    EXPECT_THAT(takeMessages(), ElementsAre(Message{"disk failure", programTitle, Icon::Error}));
    EXPECT_EQ(text("txtNama"), "ANI");
    // The same input can be saved again without being typed anew.
    EXPECT_TRUE(isEnabled("cmdSimpan"));
}

using TeacherList = WindowTest;

TEST_F(TeacherList, HoldsFortyToAPageAndListsStaffApart)
{
    db.execute("UPDATE kop SET Namsek = 'MA HARAPAN', NamaKasek = 'DRS. UMAR', NipKasek = '150'");
    // Numbers 1 to 41 are teachers, one more than a page holds, so page two has just the row 41.
    // Number 42 is staff, and 43 has a status that belongs in neither list.
    for (int number = 1; number <= 43; ++number)
        db.insert("dataguru", {{"NIP", 1000 + number},
                               {"NamaGuru", "MUHAMMAD ABDURRAHMAN WAHID, MM"},
                               {"BahanAjar", "Seni Budaya/Keterampilan"},
                               {"Kepegawaian", number <= 41   ? "Guru Tetap"
                                               : number == 42 ? "Pegawai Tetap"
                                                              : "Magang"}});
    chooseMenu("mnuDaftarGuru");
    enterEach({"Data Guru Mata Ajaran", "DAFTAR HADIR", "paraf"});
    press(Qt::Key_Return);

    const Document teachers = takeDocument();
    ASSERT_EQ(teachers.pages.size(), 2);
    EXPECT_THAT(linesOf(teachers.pages[1]),
                ElementsAre("hal.  2", "MA HARAPAN", "DAFTAR HADIR", "TANGGAL|: 05-Maret-2007",
                            "No.|NO.INDUK|NAMA GURU|MENGAJAR|STATUS|PARAF",
                            "41|1041|MUHAMMAD ABDURRAHMAN WAHID, MM|Seni Budaya/Keterampilan|Guru Tetap", "MENGETAHUI,",
                            "Kepala Sekolah,", "DRS. UMAR", "NIP. 150", "Velkira (VKQ)"));

    // The typed heading of the last column stays, so PARAF is expected over the staff as well.
    choose("cmbData", "Data Pegawai Tata Usaha");
    click("cmdCetak");
    const QStringList staff = linesOf(takeDocument());
    EXPECT_THAT(staff, Contains("No.|NO.INDUK|NAMA PEGAWAI|BERTUGAS|STATUS|PARAF"));
    // The 43 people share one name, so this filter would let through any person wrongly listed.
    // Numbering starts again at 1.
    EXPECT_THAT(staff.filter("WAHID"),
                ElementsAre("1|1042|MUHAMMAD ABDURRAHMAN WAHID, MM|Seni Budaya/Keterampilan|Pegawai Tetap"));
}

} // namespace
} // namespace sorandi::test
