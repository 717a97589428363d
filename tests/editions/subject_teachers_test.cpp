/*
 * Types teaching duties into the window frmTransferGuru by keys and clicks, then reads the tables
 * to see what was stored. A duty becomes a row in matapel and its password one in matapelpwd,
 * while a subject with variants also gets a row in Agama, Keterampilan or BahasaAsing under the
 * same KodeMP. What a password window or a question is to be answered with is set before the step
 * that opens it. Messages gather until a test takes them, so some tests look at the last one
 * alone.
 */
#include "support/window_test.h"

namespace sorandi::test {
namespace {

const QString saveFailed = "Tambah Data Error";

class SubjectTeachers : public WindowTest {
protected:
    // With this variant chosen for the school, "Keterampilan" is typed without naming a language.
    // Such a duty is stored as "Bahasa Asing" in matapel and as "Bahasa Jepang" in Keterampilan.
    SubjectTeachers() { school.chooseVariant(SubjectNumber::Skills, "Bahasa Jepang"); }

    /// From "Baru", by Enter alone, to the press of "Simpan".
    void enterDuty(const QString& NIP, const QStringList& fromSubjectOn, const QStringList& concepts = {"a", "b", "c"})
    {
        // The caption tells the two states of the button apart: while a duty is being entered, a
        // click on it would cancel that duty.
        if (text("cmdBaru") == "Baru")
            click("cmdBaru");
        else
            focus("txtNIPDatGur"); // an empty register is ready for its first duty
        enter(NIP);
        press(Qt::Key_Return); // the name, as the register has it
        enterEach(fromSubjectOn);
        enterEach(concepts);
        // Reaches the save button only if every field before it had its entry, so concepts must
        // hold three texts, empty ones included.
        press(Qt::Key_Return);
    }

    // The KodeTes is made from the table's name, "TNilaiTes2" for NilaiTes2, and matches no test
    // in tesehb. Such a score belongs to its duty by KodeMP alone.
    void scoreUnder(const QString& table, const QString& KodeMP, const QString& Semester)
    {
        db.insert(table,
                  {{"KodeMP", KodeMP}, {"KodeTes", "T" + table}, {"NoPeserta", "1A01001"}, {"Semester", Semester}});
    }

    // Stands in the register before any window opens, so NIP 101 brings up a name and no question
    // about a new teacher, as 202 does.
    const Teacher budi = school.addTeacher({"101", "BUDI"});
};

TEST_F(SubjectTeachers, DutiesAreEnteredByKeysEachWithItsPasswordAndVariantRow)
{
    open("frmTransferGuru");
    willGivePassword("frmPwdSet", "fis");
    enterDuty("101", {"Fisika", "11/IPA", "SM 1"});
    // The focus is back here once the save is over; the next duties build on that.
    ASSERT_EQ(focused(), "cmdBaru");
    willGivePassword("frmPwdSet", "jep");
    enterDuty("101", {"Keterampilan", "11/IPA", "SM 1"}); // the language goes straight on to the class
    willGivePassword("frmPwdSet", "agm");
    // Religion takes one entry more, the variant, before the class. The empty second concept and
    // the leading space of the third must be stored as typed: "x|| z", where a missing value would
    // read NULL.
    enterDuty("101", {"Pendidikan Agama", "Hindu", "10", "SM 2"}, {"x", "", " z"});

    EXPECT_THAT(table("SELECT KodeMP, NIP, NamaGuru, namaMP, kelas, Semester, Konsep1, Konsep2, Konsep3, Password "
                      "FROM matapel JOIN matapelpwd USING (KodeMP) ORDER BY KodeMP"),
                ElementsAre("MP00001|101|BUDI|Fisika|11/IPA|SM 1|a|b|c|fis",
                            "MP00002|101|BUDI|Bahasa Asing|11/IPA|SM 1|a|b|c|jep",
                            "MP00003|101|BUDI|Pendidikan Agama|10|SM 2|x|| z|agm"));
    EXPECT_THAT(table("SELECT KodeMP, namaMP, kelas, Semester FROM Keterampilan"),
                ElementsAre("MP00002|Bahasa Jepang|11/IPA|SM 1"));
    EXPECT_THAT(table("SELECT KodeMP, namaMP, Konsep1 FROM Agama"), ElementsAre("MP00003|Hindu|x"));
    EXPECT_EQ(text("txtKodeMapelDatGur"), "MP00003");
}

// The small letters must also bring up the variant field, or "Islam" would be taken for the class.
TEST_F(SubjectTeachers, ASubjectTypedInSmallLettersIsStoredAsTheCatalogueNamesIt)
{
    open("frmTransferGuru");
    willGivePassword("frmPwdSet", "agm");
    enterDuty("101", {"pendidikan agama", "Islam", "10", "SM 1"});
    EXPECT_THAT(table("SELECT m.namaMP, a.namaMP FROM matapel m JOIN Agama a USING (KodeMP)"),
                ElementsAre("Pendidikan Agama|Islam"));
}

// What is typed as "Keterampilan" is stored as "Bahasa Asing", so a search of matapel for the
// typed name would miss the duplicate. The second entry is given no password, because the refusal
// comes before that window.
TEST_F(SubjectTeachers, TheSameDutyAgainIsRefusedByTheNameItIsStoredUnder)
{
    open("frmTransferGuru");
    willGivePassword("frmPwdSet", "jep");
    enterDuty("101", {"Keterampilan", "10", "SM 1"});
    enterDuty("101", {"Keterampilan", "10", "SM 1"});
    EXPECT_THAT(takeTexts(), ElementsAre("Data sudah pernah dimasukkan!"));

    click("cmdBaru"); // cancels the refused one
    willGivePassword("frmPwdSet", "jep2");
    // Another semester makes it another duty. It gets MP00002, so the refused one has used up no
    // code.
    enterDuty("101", {"Keterampilan", "10", "SM 2"});
    EXPECT_THAT(table("SELECT KodeMP, Semester FROM matapel ORDER BY KodeMP"),
                ElementsAre("MP00001|SM 1", "MP00002|SM 2"));
}

TEST_F(SubjectTeachers, ADutyIsStoredOnlyWholeAndWithItsPassword)
{
    // Gathers whatever a half-stored duty could leave behind: its own row, the variant, the
    // password and the new teacher. An empty list therefore means that nothing at all was kept.
    const auto stored = [&] {
        return table("SELECT KodeMP FROM matapel UNION ALL SELECT KodeMP FROM Agama UNION ALL SELECT KodeMP FROM "
                     "matapelpwd UNION ALL SELECT NIP FROM dataguru WHERE NIP = '202'");
    };
    open("frmTransferGuru");
    // The password window is closed without a password, which has to undo the whole entry, the new
    // teacher included.
    inDialog("frmPwdSet", [&] { closeWindow(); });
    willAnswer(true); // "Data Baru ?"
    focus("txtNIPDatGur");
    enter("202");
    enterEach({"ANI", "Pendidikan Agama", "Islam", "10", "SM 1", "a", "b", "c"});
    press(Qt::Key_Return);
    EXPECT_THAT(takeTexts(), ElementsAre("Data Baru ?", saveFailed));
    EXPECT_THAT(stored(), IsEmpty());

    // Now the password is given but the duty's own row cannot be written. The window still holds
    // the entries after the first failure, so a click on the save button is enough to try again.
    breakWritesTo("matapel");
    willGivePassword("frmPwdSet", "ani");
    click("cmdSimpan");
    EXPECT_THAT(takeTexts(), ElementsAre(saveFailed));
    EXPECT_THAT(stored(), IsEmpty());
}

TEST_F(SubjectTeachers, NoDutyIsStoredOnceTheCodesAreUsedUp)
{
    // New codes go on from the highest one, whichever teacher has it, and do not fill gaps:
    // MP00001 is free here, yet the duty is refused. No password is prepared, as the save fails
    // before asking for one.
    db.insert("matapel", {{"KodeMP", "MP09999"}, {"NIP", "999"}});
    open("frmTransferGuru");
    enterDuty("101", {"Fisika", "10", "SM 1"});
    EXPECT_THAT(takeTexts(), ElementsAre(saveFailed));
    EXPECT_THAT(table("SELECT KodeMP FROM matapel UNION ALL SELECT KodeMP FROM matapelpwd"), ElementsAre("MP09999"));
}

TEST_F(SubjectTeachers, AnEditRewritesTheShownDutysConceptsAndCannotMoveIt)
{
    // Writes straight to matapel and leaves Konsep2 and Konsep3 out, so they are NULL until an
    // edit stores them as empty texts.
    const auto duty = [&](const QString& KodeMP, const QString& Semester) {
        db.insert("matapel", {{"KodeMP", KodeMP},
                              {"NIP", "101"},
                              {"NamaGuru", "BUDI"},
                              {"namaMP", "Fisika"},
                              {"kelas", "10"},
                              {"Semester", Semester},
                              {"Konsep1", "lama"}});
    };
    duty("MP00001", "SM 1");
    duty("MP00002", "SM 2");
    open("frmTransferGuru");
    // Answers the question for a code that the search button asks.
    willType("MP00001");
    click("cmdCari");
    click("cmdUbah");
    // An edit starts at the class, past the teacher and the subject.
    EXPECT_EQ(focused(), "cmbKlsDatGur");
    enterEach({"10", "sm 1", "baru", "", ""}); // the same semester, in small letters
    // Leaving this window by Escape keeps the old password and does not stop the edit from being
    // stored.
    inDialog("frmPwdChange", [&] { press(Qt::Key_Escape); });
    press(Qt::Key_Return);
    EXPECT_THAT(table("SELECT KodeMP, Konsep1, Konsep2 FROM matapel ORDER BY KodeMP"),
                ElementsAre("MP00001|baru|", "MP00002|lama|NULL"));

    willType("MP00001");
    click("cmdCari");
    click("cmdUbah");
    // "SM 2" is not the semester of MP00001, so the edit is refused as a whole and the concept
    // "pindah" is not stored either.
    enterEach({"10", "SM 2", "pindah", "", ""});
    press(Qt::Key_Return); // no password window comes
    // The messages of the first edit were not taken, so only the last one counts here.
    EXPECT_EQ(takeTexts().last(), saveFailed);
    EXPECT_THAT(table("SELECT KodeMP, Konsep1, Semester FROM matapel ORDER BY KodeMP"),
                ElementsAre("MP00001|baru|SM 1", "MP00002|lama|SM 2"));
}

TEST_F(SubjectTeachers, ADeleteRemovesTheDutyWithItsTestsAndScoresEverywhere)
{
    open("frmTransferGuru");
    willGivePassword("frmPwdSet", "jep");
    enterDuty("101", {"Bahasa Asing", "Bahasa Arab", "11/IPA", "SM 1"});
    willGivePassword("frmPwdSet", "fis");
    enterDuty("101", {"Fisika", "11/IPA", "SM 1"});
    for (const QString KodeMP : {"MP00001", "MP00002"}) {
        db.insert("tesehb", {{"KodeTes", "T" + KodeMP}, {"KodeMP", KodeMP}});
        db.insert("datates", {{"KodeTes", "T" + KodeMP}, {"KodeMP", KodeMP}, {"NoSoal", 1}});
        // These scores are of a semester other than the duty's, so a delete that also compared the
        // semester would leave them behind.
        scoreUnder("NilaiTes2", KodeMP, "SM 2");
        scoreUnder("NilaiTes2A", KodeMP, "SM 2");
        scoreUnder("NilaiTes3S", KodeMP, "SM 1");
    }
    // Gives the duty a row in the second variant table too, besides the one in BahasaAsing that
    // its entry made. The delete must clear both.
    db.insert("Keterampilan", {{"KodeMP", "MP00001"}, {"namaMP", "Bahasa Arab"}});
    const QString remaining =
        "SELECT KodeMP FROM matapel UNION ALL SELECT KodeMP FROM matapelpwd UNION ALL SELECT KodeMP FROM tesehb UNION "
        "ALL SELECT KodeMP FROM datates UNION ALL SELECT KodeMP FROM NilaiTes2 UNION ALL SELECT KodeMP FROM NilaiTes2A "
        "UNION ALL SELECT KodeMP FROM NilaiTes3S UNION ALL SELECT KodeMP FROM BahasaAsing UNION ALL SELECT KodeMP FROM "
        "Keterampilan";

    willType("MP00001");
    click("cmdCari");
    inDialog("frmPwdGet", [&] { press(Qt::Key_Escape); });
    click("cmdHapus");
    EXPECT_THAT(takeTexts().last(), "Password Tidak Syah, Data tidak dapat di Hapus");
    // One row in each of the nine tables: the refused delete has touched none of them.
    EXPECT_EQ(table(remaining).count("MP00001"), 9);

    willGivePassword("frmPwdGet", "jep");
    click("cmdHapus");
    takeMessages();
    EXPECT_THAT(table(remaining), Not(Contains("MP00001")));
    EXPECT_EQ(table(remaining).count("MP00002"), 7); // its duty, password, test, item and three scores
    // The window moves on to the duty that is left.
    EXPECT_EQ(text("txtKodeMapelDatGur"), "MP00002");
}

} // namespace
} // namespace sorandi::test
