/*
 * Drives the personal tab of frmInduk1: adding, rewriting, browsing and closing, and then the move
 * of a student to the alumni. Typing goes through the keyboard, with Insert to add, F2 to edit, F1
 * to save and Escape to give up, and the outcome is read from the database as well as from the
 * screen. A new student also gets rows in the detail and result tables, so many tests check that
 * those follow the personal row, or that none of them changes when a save or a move fails.
 */
#include "student_test.h"

#include "students/alumni/leavers.h"

#include <QTabWidget>

namespace sorandi::test {
namespace {

const Message emptyField{"Ada kolom yang masih kosong...", programTitle, Icon::Warning};
// Shown when the NIS is already stored before the save. A NIS taken only during the insert gives
// another text, with "dicatat" for "tercatat"; a test below checks that one.
const Message duplicateNIS{"No.Induk tsb. sudah tercatat, silahkan isi No.Induk yang baru!", programTitle,
                           Icon::Warning};

class PersonalData : public StudentTest {
protected:
    /// From "No.INDUK" to the language options.
    void typeStudent(const QString& NIS, const QString& orphanStatus = "Lengkap")
    {
        // Some answers are awkward so that the cleaning shows: "bcd" is cut to "BC", the
        // apostrophe and the bracket are dropped, and the blank after the name stays in the box
        // but is not stored.
        enterEach({NIS, "11/IPA", "bcd", "siti ma'rifah ", "[siti", "pati", "17/08/1991", "Perempuan", "Islam", "WNI",
                   orphanStatus});
        // One stop between the orphan status and the sibling counts is passed by Enter alone,
        // without an answer. Without this line the counts would land one box too early.
        press(Qt::Key_Return);
        enterEach({"9", "10", "0", "1"});
    }

    void rewrite(const QString& field, const QString& text)
    {
        press(Qt::Key_F2);
        fill(field, text);
        press(Qt::Key_F1);
    }
};

TEST_F(PersonalData, TheFirstStudentIsEnteredByKeysAndGetsARowInEveryTable)
{
    school.addHomeroomDuty();
    // The answer to the password window is prepared before the menu opens it.
    willGivePassword("frmPwdBKGet", "wali");
    chooseMenu("mnupribadi");
    takeMessages(); // The gate's welcome.
    EXPECT_EQ(text("DTPicker1"), "01/01/1988");
    addPicture("7"); // The slash in the NIS must not lead to it.
    // Only the outer blanks are removed, giving "./7". The status "Yatim Piatu" also makes the
    // stored Status "Wali", where "Lengkap" makes it "Asuh".
    typeStudent(" ./7 ", "Yatim Piatu");
    press(Qt::Key_Down); // From "Indonesia" to "Daerah".
    press(Qt::Key_Return);
    press(Qt::Key_Return);

    EXPECT_THAT(
        table("SELECT NIS, Kelas, Pararel, Namalengkap, Namapanggilan, Tmplahir, Tgllahir, kelamin, Agama, WN, "
              "yatim, Status, Anakke, jumkandung, jumtiri, jumangkat, bahasa, NoPeserta, TND FROM dataprisiswa"),
        ElementsAre("./7|11/IPA|BC|SITI MARIFAH|SITI|PATI|1991-08-17|Perempuan|Islam|WNI|Yatim Piatu|Wali|"
                    "9|10|0|1|Bhs.Daerah|-|-"));
    // The tally maps the joined columns to the number of rows that have them, so a single entry of
    // 66 means that all the result rows agree.
    EXPECT_EQ(resultRows("./7", "NoPeserta, Kelas, Pararel, TA"), (Tally{{"-|11/IPA|BC|1", 66}}));
    EXPECT_THAT(table("SELECT a.Semester, b.Semester FROM LeggerAspekJurLP a, KomentarKP b"), ElementsAre("SM 1|SM 2"));
    EXPECT_THAT(table("SELECT r.Tnd FROM datarumahsiswa r JOIN datahobisiswa USING (NIS) "
                      "JOIN dataperkembangansiswa USING (NIS) JOIN datapendsiswa USING (NIS)"),
                ElementsAre("NO"));
    EXPECT_EQ(text("Text2"), "1");
    EXPECT_EQ(focused(), "cmdBaru");
    // The visible lblNoFoto shows that the picture of "7" was not used for "./7".
    EXPECT_TRUE(isVisible("lblNoFoto") && isLocked("cmbKelas") && !isEnabled("cmdSimpan"));
}

TEST_F(PersonalData, EnterKeepsAStoredGuardianshipButDoesNotPassItOnToANewStudent)
{
    addStudent({.NIS = "1", .more = {{"Status", "Wali"}}});
    open("frmInduk1");
    press(Qt::Key_F2);
    // Choosing "Lengkap" would give a new student "Asuh"; here the stored "Wali" has to outlast
    // the choice.
    enter("cmbYatim", "Lengkap");
    press(Qt::Key_F1);

    press(Qt::Key_Insert);
    // The form showed a "Wali" just before, and the new entry must not inherit it.
    typeStudent("2");
    press(Qt::Key_F1);
    EXPECT_THAT(table("SELECT NIS, yatim, Status FROM dataprisiswa ORDER BY rowid"),
                ElementsAre("1|Lengkap|Wali", "2|Lengkap|Asuh"));
}

TEST_F(PersonalData, ARefusedEntryStaysOnScreen)
{
    addStudent({.NIS = "77"});
    open("frmInduk1");
    press(Qt::Key_Insert);
    typeStudent("   ");
    press(Qt::Key_F1);
    // The blanks are trimmed before the comparison, so " 77 " meets the stored "77".
    fill("txtNIS", " 77 ");
    press(Qt::Key_F1);

    // Editing an address must not turn the addition into a rewrite of student 77.
    showTab("SSTab1", 1);
    click("cmdUbahAlamat");
    // F1 still belongs to the unfinished addition, hence the second duplicateNIS in the list
    // below.
    press(Qt::Key_F1);
    showTab("SSTab1", 0);
    EXPECT_THAT(takeMessages(), ElementsAre(emptyField, duplicateNIS, duplicateNIS));

    fill("cmbAnakke", "3");
    // A third child with two siblings is refused, while the ninth with ten in typeStudent() is
    // accepted.
    enter("cmbKandung", "2");
    EXPECT_THAT(takeTexts(), ElementsAre("Pengisian saudara kandung tidak cocok!"));
    press(Qt::Key_F6);
    EXPECT_EQ(focused(), "cmbAnakke");
    EXPECT_EQ(text("txtNamaPanggilan"), "SITI");
    EXPECT_THAT(table("SELECT Namalengkap FROM dataprisiswa"), ElementsAre("SISWA 77"));
}

TEST_F(PersonalData, AnEmptyRequiredBoxIsRefusedAndTheFirstOfThemGetsTheFocus)
{
    addStudent({.NIS = "77"});
    const QStringList stored = table("SELECT * FROM dataprisiswa");
    open("frmInduk1");
    // The emptied boxes are not listed in the order of the form, so the expected focus follows
    // from their place on it and not from the order of emptying.
    const struct {
        QStringList emptied;
        const char* first;
    } cases[] = {
        {{"cmbTiri", "cmbAnakke"}, "cmbAnakke"}, // Far to the right of where the typing ended.
        {{"cmbAngkat", "cmbAgama", "txtNamaPanggilan"}, "txtNamaPanggilan"},
        {{"cmbWN", "txtNIS"}, "txtNIS"},
    };
    for (const auto& [emptied, first] : cases) {
        SCOPED_TRACE(first);
        press(Qt::Key_Insert);
        typeStudent("78");
        // Ten blanks must count as an empty NIS, just like no text at all.
        for (const QString& box : emptied)
            fill(box, box == "txtNIS" ? "          " : "");
        press(Qt::Key_F1);
        EXPECT_THAT(takeMessages(), ElementsAre(emptyField));
        EXPECT_EQ(focused(), first);
        // Gives up the refused entry, so that the next case starts from a new one.
        press(Qt::Key_Escape);
    }

    // The same check holds when a stored student is edited: cmbKelamin comes before cmbKandung,
    // and the stored row stays as it was.
    press(Qt::Key_F2);
    fill("cmbKandung", "");
    fill("cmbKelamin", "");
    press(Qt::Key_F1);
    EXPECT_THAT(takeMessages(), ElementsAre(emptyField));
    EXPECT_EQ(focused(), "cmbKelamin");
    EXPECT_EQ(table("SELECT * FROM dataprisiswa"), stored);
}

TEST_F(PersonalData, OnlyANewClassEmptiesTheCompetencyRows)
{
    const Student ani = addStudent();
    school.set("KFIS", ani, {{"Nilai1", 80}, {"ST1", "Gerak"}, {"TND", "OK"}});
    school.set("LedgerL", ani, {{"Fis", 80}});
    // A second ledger row from class 9. It must keep its class through the changes below, which is
    // the "-|9" counted once in the tallies.
    db.insert("LedgerL", {{"NIS", ani.NIS}, {"Kelas", "9"}});
    db.execute("DELETE FROM KMAT");
    // KFIS joined with both ledger rows would give two lines; LIMIT 1 keeps one.
    const auto physics = [&] { return table("SELECT Nilai1, ST1, TND, Fis FROM KFIS, LedgerL LIMIT 1").join(""); };
    open("frmInduk1");

    // A new parallel is written to the 66 result rows but leaves the marks alone.
    rewrite("txtPararel", "b");
    EXPECT_EQ(physics(), "80|Gerak|OK|80");
    EXPECT_EQ(resultRows(ani.NIS, "NoPeserta, Kelas, Pararel"), (Tally{{"1A01001|10|B", 66}, {"-|9|NULL", 1}}));

    rewrite("cmbKelas", "11/ipa");
    // The competency row is emptied by the new class, whereas the ledger's 80 stays.
    EXPECT_EQ(physics(), "0||-|80");

    school.set("KFIS", ani, {{"Nilai1", 75}});
    // The classes are compared without regard to case; otherwise the 75 would be emptied here.
    rewrite("cmbKelas", "11/IPA"); // Only its spelling changes.
    EXPECT_EQ(physics(), "75||-|80");
    EXPECT_EQ(resultRows(ani.NIS, "NoPeserta, Kelas"), (Tally{{"1A01001|11/IPA", 66}, {"-|9", 1}}));
}

TEST_F(PersonalData, AFailedSaveStoresNothingAndIsNotCalledADuplicate)
{
    open("frmInduk1");
    // Of the 17 characters the box keeps 15, which drops the last two digits.
    typeStudent("2006.07.000000123");
    EXPECT_EQ(text("txtNIS"), "2006.07.0000001"); // The competency tables hold 15 characters.
    breakWritesTo("Rapor");
    press(Qt::Key_F1);
    EXPECT_THAT(takeTexts(), ElementsAre("Error Number 1811 disk failure"));
    // The personal row and the competency rows must vanish together when a write to Rapor fails.
    EXPECT_THAT(table("SELECT NIS FROM dataprisiswa UNION SELECT NIS FROM KFIS"), IsEmpty());

    // The trigger puts the same NIS in just before the form's own insert, as another computer
    // might do after the form has found the NIS free. The insert then collides, which has to be
    // told apart from the disk failure above.
    db.execute("CREATE TEMP TRIGGER rival BEFORE INSERT ON dataprisiswa "
               "BEGIN INSERT INTO dataprisiswa (NIS) VALUES (new.NIS); END");
    press(Qt::Key_F1);
    EXPECT_THAT(takeTexts(), ElementsAre("No.Induk tsb. sudah dicatat, silahkan isi No.Induk yang baru!"));
    EXPECT_EQ(text("txtNamaLengkap"), "SITI MARIFAH ");
}

TEST_F(PersonalData, RowsAreWalkedByNISUntilTheyAreReadAgain)
{
    for (const char* NIS : {"2", "3", "1"})
        addStudent({.NIS = NIS});
    open("frmInduk1");
    // The students were stored as 2, 3, 1. Home first finds 1, the lowest NIS; after Escape the
    // form shows 2, the first stored, and after the save 1, the last stored.
    const std::pair<Qt::Key, const char*> steps[] = {
        {Qt::Key_PageDown, "3"}, {Qt::Key_Home, "1"}, {Qt::Key_Insert, ""},
        {Qt::Key_Escape, "2"},   {Qt::Key_F2, "2"},   {Qt::Key_F1, "1"},
    };
    for (const auto& [key, NIS] : steps) {
        press(key);
        EXPECT_EQ(text("txtNIS"), NIS) << key;
    }

    willType("3");
    press(Qt::Key_F3);
    EXPECT_EQ(text("txtNamaLengkap") + " " + focused(), "SISWA 3 cmdUbah");
    takeMessages();

    // PageUp from 3 leads to 2 whether the rows stand by NIS or in order of storing, so the step
    // meets the deleted row. The form then has to stay on 3.
    db.execute("DELETE FROM dataprisiswa WHERE NIS = '2'");
    press(Qt::Key_PageUp);
    EXPECT_THAT(takeMessages(), ElementsAre(rowGone));
    EXPECT_EQ(text("txtNIS"), "3");
}

TEST_F(PersonalData, TabsFromBaruLeadOntoTheTabsAndRightToTheAddresses)
{
    addStudent({.NIS = "1"});
    open("frmInduk1");
    ASSERT_EQ(focused(), "cmdBaru");
    for (int tab = 0; tab < 4; ++tab)
        press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "SSTab1");
    press(Qt::Key_Right);
    EXPECT_EQ(control<QTabWidget>("SSTab1")->currentIndex(), 1);
    press(Qt::Key_Left);
    EXPECT_EQ(control<QTabWidget>("SSTab1")->currentIndex(), 0);
}

TEST_F(PersonalData, ClosingTellsHowManyStudentsEachClassHas)
{
    for (const char* Kelas : {"10", "11/IPA", "11/IPB", "11/IPB", "12/IPS", "7"})
        addStudent({.Kelas = Kelas, .coded = false});
    open("frmInduk1");
    QStringList counts;
    // Runs while F4 has the window open, so it must be set up before the key is pressed, and
    // counts is filled only afterwards.
    inDialog("FrmJumlahSiswa", [&] {
        for (const QString box : {"10", "11A", "11S", "11B", "11", "12A", "12S", "12B", "12"})
            counts << text("txtKelas" + box);
        press(Qt::Key_Return);
    });
    press(Qt::Key_F4);
    // Each class total adds its three streams: for class 11 that is 1 + 0 + 2 = 3. The student in
    // class 7 appears in no box.
    EXPECT_EQ(counts.join(' '), "1 1 0 2 3 0 1 0 1");
    EXPECT_FALSE(isOpen("frmInduk1"));
}

class Leaving : public PersonalData {
protected:
    // Goes as far as the second button, cmdHapusKonfirm, without clicking it, so a test can still
    // withdraw or move to another student. The dialog's answer is prepared before the click that
    // opens it.
    void announce()
    {
        inDialog("frmHapusSiswa", [&] { press(Qt::Key_Return); });
        click("cmdHapus");
    }
};

TEST_F(Leaving, TheStudentMovesToTheAlumniAndEveryResultRowIsMarked)
{
    const Student ani = addStudent({.Namalengkap = "ANITA"});
    school.addParents({.children = {ani}});
    school.set("datarumahsiswa", ani, {{"Alamat", "JL. MELATI"}, {"Tinggal", "Kost"}});
    school.set("datapendsiswa", ani, {{"TglDiterima", QDate(2006, 7, 15)}, {"Rapor2", "2007"}});
    school.set("KMAT", ani, {{"Nilai1", 80}});
    for (const char* more : {"RaporL1", "KEKS"})
        db.insert(more, {{"NIS", ani.NIS}, {"NoPeserta", ani.NoPeserta}});
    open("frmInduk1");
    announce();
    press(Qt::Key_Escape);
    // Escape withdraws the second button, which is why the removal has to be announced again.
    EXPECT_FALSE(isVisible("cmdHapusKonfirm"));
    announce();
    click("cmdHapusKonfirm");

    // Not everything is carried over: Tinggal is NULL among the alumni although "Kost" was stored,
    // and the parents' code in Wali is kept.
    EXPECT_THAT(table("SELECT p.Namalengkap, Wali, NoPeserta, Alamat, Tinggal, s.Namalengkap, s.Angkatan, Rapor2, "
                      "u.Namapanggilan, u.Angkatan FROM dataprialumni p JOIN datarumahalumni USING (NIS) "
                      "JOIN datapendalumni s USING (NIS) JOIN datausaipendsiswa u USING (NIS)"),
                ElementsAre("ANITA|OT00000001|-|JL. MELATI|NULL|ANITA|2006|2007|ANI|2006"));
    for (const QString& emptied : studentDetailTables() + QStringList{"dataprisiswa"})
        EXPECT_THAT(table("SELECT NIS FROM " + emptied), IsEmpty());
    // The tally has the usual 66 rows and one of the two added above; KEKS is read by itself
    // below. Only the number becomes "EX", while a mark such as the 80 stays.
    EXPECT_EQ(resultRows(ani.NIS, "NoPeserta"), (Tally{{"EX", 67}}));
    EXPECT_THAT(table("SELECT KEKS.NoPeserta, Nilai1 FROM KEKS, KMAT"), ElementsAre("EX|80"));
    EXPECT_TRUE(isEnabled("cmdSimpan") && !isEnabled("txtNIS"));
}

TEST_F(Leaving, OneOfTwoSiblingsLeavesAndTheOtherKeepsParentsAndNumber)
{
    open("frmInduk1");
    typeStudent("1");
    press(Qt::Key_F1);
    press(Qt::Key_Insert);
    typeStudent("2");
    press(Qt::Key_F1);

    open("frmAyah");
    enter("ahmad");
    // The limit of 40 stops the loop if Enter never reaches cmbKelas, so the test fails instead of
    // hanging.
    for (int field = 0; field < 40 && focused() != "cmbKelas"; ++field)
        press(Qt::Key_Return);
    for (const char* NIS : {"1", "2"}) {
        enter("cmbKelas", "11/IPA");
        enter("BC");
        pickRow("DataGrid2", NIS);
    }
    click("cmdSimpan");

    // The numbers are given out here, while both students are still in the class. The one who
    // stays must keep 2BC01001 after the other has left.
    open("frmSetKelas");
    enterEach({"11/IPA", "BC"});
    click("cmdOK");
    takeMessages();

    open("frmInduk1");
    // The window opens on student 2, the last one, so that is who leaves.
    announce();
    click("cmdHapusKonfirm");

    const QString family = "SELECT NIS, NoPeserta, Nama, Ampu FROM %1 JOIN dataortu ON KTP = Wali";
    // The father had two children in his charge and has one after the move. Both rows reach him
    // through Wali, so the alumni row still leads to the same parent.
    EXPECT_THAT(table(family.arg("dataprisiswa")), ElementsAre("1|2BC01001|AHMAD|1"));
    EXPECT_THAT(table(family.arg("dataprialumni")), ElementsAre("2|-|AHMAD|1"));
    EXPECT_EQ(resultRows("1", "NoPeserta"), (Tally{{"2BC01001", 66}}));
    EXPECT_EQ(resultRows("2", "NoPeserta"), (Tally{{"EX", 66}}));
}

TEST_F(Leaving, WhoeverIsInChargeHasOneStudentFewerButNeverLessThanNone)
{
    const ParentKeys parents = school.addParents();
    // after reads father|mother, and the mother always starts at 2. A father in charge loses one
    // from his own count; a mother in charge lowers both, except that a father's 0 stays 0. An
    // unknown or missing Wali changes neither.
    const struct {
        Value Wali;
        int fatherBefore;
        const char* after;
    } cases[] = {
        {parents.father, 2, "1|2"}, {parents.mother, 2, "1|1"}, {parents.mother, 0, "0|1"},
        {"IB00000009", 2, "2|2"},   {Value(), 2, "2|2"},
    };
    for (int NIS = 0; const auto& [Wali, fatherBefore, after] : cases) {
        // Both counts are set again in each round, since the move before it may have lowered them.
        db.execute("UPDATE dataortu SET Ampu = ?", {fatherBefore});
        db.execute("UPDATE dataibu SET Ampu = 2");
        db.insert("dataprisiswa", {{"NIS", ++NIS}, {"Wali", Wali}});
        ASSERT_TRUE(students::PindahkanKeAlumni(db, QString::number(NIS)));
        EXPECT_THAT(table("SELECT o.Ampu, i.Ampu FROM dataortu o, dataibu i"), ElementsAre(after)) << NIS;
    }
}

TEST_F(Leaving, ARefusedOrFailedMoveChangesNothing)
{
    addStudent({.NIS = "1"});
    addStudent({.NIS = "2"});
    // Student 2 is already among the alumni, so the first attempt is refused. Student 1 is not,
    // and that attempt gets as far as the failing write to Rapor.
    db.insert("dataprialumni", {{"NIS", "2"}});
    breakWritesTo("Rapor");
    open("frmInduk1");
    announce();
    click("cmdHapusKonfirm");
    EXPECT_EQ(text("txtNIS") + text("cmdBaru"), "2Baru");

    announce();
    press(Qt::Key_Home); // The second button acts on whoever is then on screen.
    click("cmdHapusKonfirm");
    EXPECT_THAT(takeTexts(), ElementsAre(" Alumni dengan NIS tersebut sudah tercatat di database Alumni sekolah ini! "
                                         "Chek kembali data Alumni Anda.!",
                                         "Error Number 1811 disk failure"));
    // UNION ALL keeps the duplicate: one "2" is the student who stayed and the other the alumni
    // row from the start. A plain UNION would hide a loss of either.
    EXPECT_THAT(table("SELECT NIS FROM dataprisiswa UNION ALL SELECT NIS FROM dataprialumni"),
                ElementsAre("1", "2", "2"));
}

} // namespace
} // namespace sorandi::test
