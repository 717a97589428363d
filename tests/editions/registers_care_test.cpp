/*
 * Exercises the windows that look after the database as a whole: filling empty fields, copying
 * students into a table, compacting and repairing files, completing parents' records and choosing
 * a register to open. The tests prepare rows through school and db or lay files in the test's
 * folder, work the window, and then read the tables, the folder or the raw bytes, since a message
 * alone does not prove what was stored. Answers to file dialogs must be queued before the click
 * that opens the dialogs. Failure cases check that nothing was left half done.
 */
#include "editions/utilities/database_care_windows.h"
#include "platform/settings.h"
#include "support/window_test.h"

#include <QDir>

namespace sorandi::test {
namespace {

class Cleaning : public WindowTest {
protected:
    void clean()
    {
        // The cleaning runs while the window opens, so this call does the work; the click
        // afterwards closes the window.
        open("frmCleaningDB");
        EXPECT_TRUE(isEnabled("Command1"));
        click("Command1");
        EXPECT_FALSE(isOpen("frmCleaningDB"));
    }
};

TEST_F(Cleaning, FillsEmptyTextsAndNumbersByTheirDeclaredKindOnly)
{
    const Student ani = school.addStudent({.NIS = "1001"});
    const ParentKeys parents = school.addParents({.children = {ani}});
    // One row holds a null text, a text of blanks, a real text, a null date, a null number and an
    // empty text. The three empty texts must become a single space and the number 0, while the
    // date stays null.
    db.update("dataortu",
              {{"nama", Value()},
               {"Alamat", "   "},
               {"kota", "MERBALIN"},
               {"TglLahir", Value()},
               {"Ampu", Value()},
               {"Telpon", ""}},
              "KTP = ?", {parents.father});
    // Three nulls in one row, of which only TND is filled: the declared kind of the column
    // decides, not the null itself.
    db.update("Rapor", {{"Flag", Value()}, {"Syarat", Value()}, {"TND", Value()}}, "NIS = '1001'");
    // KAGM is left out of the cleaning, so both the null and the two blanks must survive as they
    // are.
    db.update("KAGM", {{"ST1", Value()}, {"Nama", "  "}}, "NIS = '1001'");
    db.update("KSej", {{"ST1", Value()}}, "NIS = '1001'"); // Excluded too, whatever the letter case of its name.
    db.update("KEKS1", {{"ST1", Value()}, {"Nilai1", Value()}}, "NIS = '1001'"); // A group's table is cleaned.
    db.insert("KompetensiDasar", {{"NamaMP", "Fisika"}, {"NoKD", Value()}, {"KD", Value()}});

    clean();
    EXPECT_THAT(
        table("SELECT nama, Alamat, kota, TglLahir, Ampu, Telpon FROM dataortu WHERE KTP = ?", {parents.father}),
        ElementsAre(" | |MERBALIN|NULL|0| "));
    EXPECT_THAT(table("SELECT Flag, Syarat, TND FROM Rapor WHERE NIS = '1001'"), ElementsAre("NULL|NULL| "));
    EXPECT_THAT(table("SELECT ST1, Nama FROM KAGM WHERE NIS = '1001'"), ElementsAre("NULL|  "));
    EXPECT_THAT(table("SELECT ST1 FROM KSej WHERE NIS = '1001'"), ElementsAre("NULL"));
    EXPECT_THAT(table("SELECT ST1, Nilai1 FROM KEKS1 WHERE NIS = '1001'"), ElementsAre(" |NULL"));
    EXPECT_THAT(table("SELECT NoKD, KD FROM KompetensiDasar"), ElementsAre("0| "));

    // total_changes counts the rows written on this connection, even when the new value equals the
    // old. An equal count therefore shows that the single spaces from the first run are not taken
    // for empty and written again.
    const int changesBefore = db.scalar("SELECT total_changes()").integer();
    clean();
    EXPECT_EQ(db.scalar("SELECT total_changes()").integer(), changesBefore); // The second run finds nothing to do.
}

TEST_F(Cleaning, StoresNothingWhenAStatementFails)
{
    const Student ani = school.addStudent({.NIS = "1001"});
    // A null in a table whose writes work, beside one in Rapor, whose writes fail. It must still
    // be null at the end, so the whole run stands or falls together.
    db.update("dataprisiswa", {{"Namapanggilan", Value()}}, "NIS = '1001'");
    db.update("Rapor", {{"TND", Value()}}, "NIS = '1001'");
    breakWritesTo("Rapor");
    open("frmCleaningDB");
    EXPECT_THAT(takeMessages(), testing::SizeIs(1));
    // The window stays usable after the failure, so it can still be closed.
    EXPECT_TRUE(isEnabled("Command1"));
    EXPECT_THAT(table("SELECT Namapanggilan FROM dataprisiswa WHERE NIS = '1001'"), ElementsAre("NULL"));
}

class FillingWithStudents : public WindowTest {
protected:
    FillingWithStudents()
    {
        // Exam numbers out of the order of adding and of NIS, and across classes.
        for (const auto& [NIS, NoPeserta, Kelas, Pararel] : {std::tuple("1001", "2B02002", "11/IPA", "B"),
                                                             {"1002", "1A01001", "10", "A"},
                                                             {"1003", "1A02003", "10", "A"}})
            db.update("dataprisiswa", {{"NoPeserta", NoPeserta}}, "NIS = ?",
                      {school.addStudent({.NIS = NIS, .Kelas = Kelas, .Pararel = Pararel}).NIS});
        // The name contains a space, so it works only when quoted. The TND column is not among
        // those filled and must keep its default '-'.
        db.execute("CREATE TABLE `Daftar Siswa` (NIS TEXT, NoPeserta TEXT, Nama TEXT, Kelas TEXT, Pararel TEXT, "
                   "TND TEXT DEFAULT '-')");
        open("frmCleaningDB"); // It cleans as it opens, and then waits.
    }

    editions::frmCleaningDB& cleaning() { return openWindow<editions::frmCleaningDB>("frmCleaningDB"); }

    // The raw bytes let a test show that nothing at all was written, not merely that certain rows
    // are unchanged.
    QByteArray fileContent() const
    {
        QFile file(db.path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(FillingWithStudents, AddsEveryStudentInTheOrderOfExamNumbers)
{
    cleaning().IsiTabelSiswa("Daftar Siswa");
    // Ordering by rowid shows the order of insertion: 1001 was added to the school first but comes
    // last, because 2B02002 is the highest exam number.
    EXPECT_THAT(table("SELECT NIS, NoPeserta, Nama, Kelas, Pararel, TND FROM `Daftar Siswa` ORDER BY rowid"),
                ElementsAre("1002|1A01001|SISWA 1002|10|A|-", "1003|1A02003|SISWA 1003|10|A|-",
                            "1001|2B02002|SISWA 1001|11/IPA|B|-"));
}

TEST_F(FillingWithStudents, ANameThatIsNoTableIsRefusedByTheEngineAndChangesNothing)
{
    db.execute("CREATE TABLE Separuh (NIS TEXT, NoPeserta TEXT, Nama TEXT, Kelas TEXT UNIQUE, Pararel TEXT)");
    // Taken after Separuh is created, so that this change is not counted against the calls below.
    const QByteArray before = fileContent();
    // A semicolon or a closing quote inside a name must not end it: the engine's message repeats
    // the whole text as one table name.
    const std::pair<const char*, const char*> refused[] = {
        {"Tidak Ada", "no such table: Tidak Ada"},
        {"kop; DROP TABLE dataprisiswa", "no such table: kop; DROP TABLE dataprisiswa"},
        {"kop` (Namsek) VALUES ('X'); --", "no such table: kop` (Namsek) VALUES ('X'); --"},
        // Two students of class 10 break the unique class after the first row went in.
        {"Separuh", "UNIQUE constraint failed: Separuh.Kelas"},
    };
    for (const auto& [name, reason] : refused) {
        SCOPED_TRACE(name);
        try {
            cleaning().IsiTabelSiswa(name);
            // Reached only when the call did not throw, so a name that is accepted fails the test.
            ADD_FAILURE() << "stored";
        } catch (const DatabaseFailure& failure) {
            EXPECT_EQ(failure.description(), reason);
        }
    }
    EXPECT_EQ(fileContent(), before);
    // Student 1002 of class 10 goes in first and 1003 of the same class breaks the constraint, so
    // a count of 0 means that the first row was taken back.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Separuh").integer(), 0);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM dataprisiswa").integer(), 3);
}

class Maintenance : public WindowTest {
protected:
    Maintenance()
    {
        school.nameSchool();
        // Three students, the first with parents, give survey different counts to compare, so a
        // copy that lost rows would show.
        for (int count = 0; count < 3; ++count)
            students.push_back(school.addStudent());
        school.addParents({.children = {students[0]}});
    }

    QString inFolder(const QString& name) const { return QDir(folder.path()).filePath(name); }

    /// Row counts of a few tables and the integrity verdict, as the program's own layer reads them.
    static QStringList survey(Database& file)
    {
        QStringList found;
        for (const char* table : {"dataprisiswa", "dataortu", "dataibu", "kop", "KFis"})
            found << QString("%1 %2").arg(table, file.scalar(QString("SELECT count(*) FROM ") + table).text());
        found << file.scalar("PRAGMA integrity_check").text();
        return found;
    }

    // Opens the window, chooses an option and starts it. The files answer the dialogs in the order
    // they appear, and nullopt stands for a cancelled dialog; they are queued before the click
    // because the dialogs come up during it.
    void process(const char* option, const std::vector<std::optional<QString>>& files)
    {
        open("frmReparasi");
        click(option);
        for (const auto& file : files)
            willType(file);
        click("cmdProses");
    }

    // Hidden files are included because the drafts of a compaction begin with a dot and would
    // otherwise go unnoticed.
    QStringList foldersFiles() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    std::vector<Student> students;
};

TEST_F(Maintenance, CompactsIntoANewFileThatTheProgramOpensWithItsOwnKey)
{
    const QStringList before = survey(db);
    const QString target = inFolder("kompak.mdb");
    process("OptKompak", {db.path(), "kompak.mdb"}); // A bare name lies beside the database.
    EXPECT_THAT(takeTexts(), ElementsAre("Database " + db.path() + " dikompakkan ke " + target));

    // Opening the copy with the program's own password shows that it was written under that key;
    // the equal surveys show that its rows came along and its integrity verdict is the same.
    Database compacted = Database::open(target, PasswordDatabase());
    EXPECT_EQ(survey(compacted), before);
    EXPECT_EQ(survey(db), before);
    // Neither a draft nor a journal may remain beside the two databases.
    EXPECT_THAT(foldersFiles(), testing::UnorderedElementsAre("penilaian.mdb", "kompak.mdb"));
}

TEST_F(Maintenance, LeavesAnExistingTargetAsItIs)
{
    const QString target = inFolder("ada.mdb");
    {
        // The inner block closes the file, so its content is on disk before the window looks at
        // the target.
        QFile existing(target);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("bukan database");
    }
    process("OptKompak", {db.path(), target});
    const std::vector<Message> said = takeMessages();
    ASSERT_EQ(said.size(), 1);
    EXPECT_NE(said[0].text, "Selesai....");
    EXPECT_THAT(said[0].text.toStdString(), testing::HasSubstr("sudah ada"));
    QFile existing(target);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "bukan database");
}

TEST_F(Maintenance, ADamagedPageIsSaidToBeADamagedFileAndNothingIsMade)
{
    const QString damaged = inFolder("rusak.mdb");
    // 300 rows of 100 characters make some 30,000 bytes, more than seven pages of 4096, so the
    // third page is sure to exist.
    Database::create(damaged, PasswordDatabase(), [](Database& file) {
        file.execute("CREATE TABLE catatan (isi TEXT)");
        for (int row = 0; row < 300; ++row)
            file.insert("catatan", {{"isi", QString(100, 'x')}});
    });
    {
        // Page 3 holds rows of the table; any changed byte spoils it under the page's checksum.
        QFile file(damaged);
        // Pages count from 1, so page 3 starts at byte 8192; the write covers bytes 8392 to 8407,
        // well inside it.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(2 * 4096 + 200));
        file.write(QByteArray(16, '\x55'));
    }
    process("OptKompak", {damaged, "kompak.mdb"});
    EXPECT_THAT(takeTexts(), ElementsAre("File database rusak. (database disk image is malformed)"));
    // The target kompak.mdb must not appear, not even as a draft.
    EXPECT_THAT(foldersFiles(), testing::UnorderedElementsAre("penilaian.mdb", "rusak.mdb"));
}

TEST_F(Maintenance, ClearsWhatAStoppedCompactionIntoTheSameFileLeftUnlessItIsLocked)
{
    // An ASSERT leaves only the function it stands in, so a failure here ends the lambda and not
    // the whole test.
    const auto put = [this](const QString& name, const QByteArray& content = "sisa") {
        QFile file(inFolder(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    const QString hex = "0123456789abcdef0123456789ABCDEF";
    // A draft is named by a dot, the target's name, another dot and 32 hexadecimal digits; the
    // mixed letter case shows that both cases count as digits.
    const QString left = ".kompak.mdb." + hex;
    const QString locked = ".kompak.mdb.fedcba9876543210fedcba9876543210";
    QFile::copy(db.path(), inFolder(left)); // The size of the whole database.
    put(left + "-journal");
    put(".kompak.mdb.11111111111111111111111111111111-journal"); // Its draft is gone already.
    QFile::copy(db.path(), inFolder(locked));
    // Each name misses the pattern in one respect: another target, 31 digits instead of 32, no
    // leading dot, or a further ending. None of them may be removed.
    const QStringList others = {".lain.mdb." + hex, ".kompak.mdb." + hex.left(31), "kompak.mdb." + hex,
                                ".kompak.mdb." + hex + ".bak"};
    for (const QString& name : others)
        put(name);

    // Another computer still compacts into its draft, and holds it.
    Database elsewhere = Database::open(inFolder(locked), PasswordDatabase());
    elsewhere.transaction([&] {
        // The insert takes the write lock on the draft, and the compaction runs inside the
        // transaction because the commit at its end would release that lock.
        elsewhere.insert("kop", {{"Namsek", "SEDANG"}});
        process("OptKompak", {db.path(), "kompak.mdb"});
        EXPECT_THAT(takeTexts(), ElementsAre("Database " + db.path() + " dikompakkan ke " + inFolder("kompak.mdb")));
    });
    // What should remain is the four near misses, the database, the new file and the locked draft;
    // the abandoned draft and both journals are gone.
    QStringList expected = others;
    expected.append({"penilaian.mdb", "kompak.mdb", locked});
    EXPECT_THAT(foldersFiles(), testing::UnorderedElementsAreArray(expected));
    // The other side's transaction could still commit, so its draft was not disturbed.
    EXPECT_EQ(elsewhere.scalar("SELECT count(*) FROM kop WHERE Namsek = 'SEDANG'").integer(), 1);
}

TEST_F(Maintenance, RepairsTheProgramsOwnFileAndGoesOnWorkingWithIt)
{
    const QStringList before = survey(db);
    process("OptReparasi", {db.path()});
    EXPECT_THAT(takeTexts(), ElementsAre("Reparasi file " + db.path() + " Berjalan sukses"));
    EXPECT_EQ(survey(db), before);
    // A fresh connection reads what is in the file itself, independently of the one the program
    // kept.
    Database reopened = Database::open(db.path(), PasswordDatabase());
    EXPECT_EQ(survey(reopened), before);
    db.insert("kop", {{"Namsek", "MASIH BEKERJA"}}); // The program's connection is open again.
    EXPECT_THAT(foldersFiles(), ElementsAre("penilaian.mdb"));
}

TEST_F(Maintenance, AnotherComputerWithTheFileOpenWritesIntoTheRepairedFile)
{
    // Opened before the repair and kept open across it. If the repair put a new file in place of
    // the old one, this connection could go on writing into the replaced one and SESUDAH would be
    // lost.
    Database elsewhere = Database::open(db.path(), PasswordDatabase());
    elsewhere.insert("kop", {{"Namsek", "SEBELUM"}});
    process("OptReparasi", {db.path()});
    EXPECT_THAT(takeTexts(), ElementsAre("Reparasi file " + db.path() + " Berjalan sukses"));
    elsewhere.insert("kop", {{"Namsek", "SESUDAH"}});

    // Read through a new connection, so that both rows must be in the file now found under this
    // path.
    Database reopened = Database::open(db.path(), PasswordDatabase());
    EXPECT_EQ(reopened.texts("SELECT Namsek FROM kop WHERE Namsek IN ('SEBELUM', 'SESUDAH') ORDER BY rowid"),
              QStringList({"SEBELUM", "SESUDAH"}));
}

TEST_F(Maintenance, RefusesAFileThatIsNotOursAndChangesNothing)
{
    const QString other = inFolder("lain.mdb");
    {
        // The file has a password of its own, and the block closes the database before its bytes
        // are read for comparison.
        Database::create(other, "60925", [](Database& file) { file.execute("CREATE TABLE t (a)"); });
    }
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Closed so that the test itself does not hold the file while the repair tries it.
    file.close();

    process("OptReparasi", {other});
    const QStringList said = takeTexts();
    ASSERT_EQ(said.size(), 1);
    EXPECT_THAT(said[0].toStdString(), Not(testing::HasSubstr("sukses")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
    EXPECT_THAT(foldersFiles(), testing::UnorderedElementsAre("penilaian.mdb", "lain.mdb"));
}

TEST_F(Maintenance, ACancelledDialogOrNoOptionDoesNothing)
{
    open("frmReparasi");
    click("cmdProses"); // No option chosen: no dialog either.
    // The cancellations cover each dialog in turn: the source of a compaction, its target, and the
    // file to repair. None may leave a new file behind.
    process("OptKompak", {std::nullopt});
    process("OptKompak", {db.path(), std::nullopt});
    process("OptReparasi", {std::nullopt});
    EXPECT_THAT(foldersFiles(), ElementsAre("penilaian.mdb"));
}

class CompletingParents : public WindowTest {};

TEST_F(CompletingParents, CopiesTheFathersCountAndMarksHimUnlessHeHasARole)
{
    struct Case {
        const char* TND;
        int Ampu;
        const char* TNDAfter;
        int mothersAmpuAfter;
    };
    // Each mother starts with 5. In the first case the father's 2 replaces it and his NO becomes
    // OK; PA and WL still pass on their count but keep their mark; with IA the father's 0 is not
    // copied.
    const Case cases[] = {
        {"NO", 2, "OK", 2}, // As written.
        {"PA", 1, "PA", 1}, // The father in charge keeps his role.
        {"WL", 3, "WL", 3},
        {"IA", 0, "IA", 5}, // The mother in charge keeps her count.
    };
    std::vector<ParentKeys> pairs;
    // Added in the order of cases, so pairs[index] belongs to cases[index] below.
    for (const Case& row : cases)
        pairs.push_back(
            school.addParents({.moreOfFather = {{"TND", row.TND}, {"Ampu", row.Ampu}}, .moreOfMother = {{"Ampu", 5}}}));
    // A father without a mother's record must still be marked OK. The join used for the others
    // would drop him, so he is read on its own from dataortu.
    const QString lone = school.addParents({.moreOfFather = {{"TND", "NO"}, {"Ampu", 4}}}).father;
    db.execute("DELETE FROM dataibu WHERE KTPAyah = ?", {lone});

    open("frmLengkapi");
    click("cmdIsi");
    EXPECT_THAT(takeTexts(), testing::SizeIs(1));
    EXPECT_EQ(focused(), "cmdExit");
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(cases[index].TND);
        EXPECT_THAT(table("SELECT o.TND, i.Ampu FROM dataortu o JOIN dataibu i ON i.KTPAyah = o.KTP WHERE o.KTP = ?",
                          {pairs[index].father}),
                    ElementsAre(QString("%1|%2").arg(cases[index].TNDAfter).arg(cases[index].mothersAmpuAfter)));
    }
    EXPECT_THAT(table("SELECT TND, Ampu FROM dataortu WHERE KTP = ?", {lone}), ElementsAre("OK|4"));
}

TEST_F(CompletingParents, SaysNothingWithoutFathers)
{
    open("frmLengkapi");
    click("cmdIsi");
    // With no father to work on, even the closing message is left out.
    EXPECT_THAT(takeTexts(), IsEmpty());
}

using ChoosingARegister = WindowTest;

TEST_F(ChoosingARegister, OpensTheWindowOfTheChosenEntry)
{
    const std::tuple<const char*, const char*, const char*> choices[] = {
        {"cmbDataSiswa", "Data Alamat Siswa", "frmInduk1"},
        {"cmbDataSiswa", "Data Bea Siswa, Hobi dan Prestasi", "frminduk2"},
        {"cmbKodefikasi", "Siswa Baru", "frmSiswaBaru"},
        {"cmbStakeHolder", "Data Orangtua/Wali", "frmAyah"},
        {"cmbStakeHolder", "Data Alumni", "frminduk2"},
    };
    for (const auto& [list, entry, window] : choices) {
        SCOPED_TRACE(entry);
        open("frmPanggil");
        enter(list, entry);
        EXPECT_FALSE(isOpen("frmPanggil"));
        EXPECT_TRUE(isOpen(window));
        takeMessages();
        // Two entries lead to frminduk2, so a window left open by one round could pass for the
        // result of another.
        closeWindows();
    }
}

TEST_F(ChoosingARegister, AnEntryOfAnotherListOnlyCloses)
{
    open("frmPanggil");
    // The entry is one of cmbStakeHolder's, where it opens frminduk2. Typed into another list it
    // opens nothing, so the list counts as well as the text.
    enter("cmbKodefikasi", "Data Alumni");
    EXPECT_FALSE(isOpen("frmPanggil"));
    EXPECT_FALSE(isOpen("frminduk2"));
}

} // namespace
} // namespace sorandi::test
