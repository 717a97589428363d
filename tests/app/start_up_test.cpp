/*
 * Starts the program against a stored database path and checks what a user would see and what the
 * files hold afterwards. A start runs its dialogs inside the call, so a test first queues a
 * handler for each expected dialog with inDialog and then calls start(). The fixture clears the
 * stored path and switches the tips off, and each test stores what it needs. Tests that start more
 * than once call finish() in between, except after a start that returned false.
 */
#include "app/program.h"
#include "platform/settings.h"
#include "support/special_files.h"
#include "support/window_test.h"

#include <QApplication>
#include <QDir>

namespace sorandi::test {
namespace {

const Message databaseNeeded{"Anda harus mengeset database yang akan digunakan sebelum bekerja!", "Error"};
const QString offerToCreate = "File database belum ada. Buat database baru?";

/// Starts the program as main() does. The fixture's own database is a school's file that it can be pointed at.
class StartUp : public WindowTest {
protected:
    StartUp()
    {
        stop();
        // An empty path makes start() open the set-up, which is how a new user begins.
        storeDatabasePath({});
        // With tips on, a start opens frmTip as one more dialog to be answered.
        storeShowTipsAtStartup(false);
    }

    // This just queues the answer, so it must run before the step that offers the backup. The
    // handler closes the dialog, and the start goes on without a backup.
    void skipBackup()
    {
        inDialog("frmDBBackup", [this] { closeWindow(); });
    }

    // Returns what start() returns. The path names a local file, for which a backup is offered, so
    // the refusal is queued before the start.
    bool startOnTheSchool()
    {
        storeDatabasePath(db.path());
        skipBackup();
        return program.start();
    }

    // Menu choices and key presses go to the window in front, which after a start may be the
    // splash. If no window has the name, nothing happens and the next step works on whatever is in
    // front.
    void bringToFront(const QString& name)
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == name)
                tools::activate(window);
    }

    app::Program program;
};

TEST_F(StartUp, ANewUserGetsADatabaseAndAtTheNextStartABackupThatOpens)
{
    // Given without an extension; the backup further down turns up beside it in baru.
    const QString path = folder.filePath("baru/sekolah");
    // CancelButton does not end this first set-up: the steps after it still work in the same
    // dialog. Declining the offer keeps the dialog open too, and Return asks again, which is why
    // offerToCreate is expected twice.
    inDialog("frmDBSetup", [&] {
        EXPECT_TRUE(text("txtFileDB").endsWith("/Sorandi/penilaian.mdb"));
        click("CancelButton");
        willAnswer(false);
        enter("txtFileDB", path);
        EXPECT_FALSE(QFile::exists(path));
        willAnswer(true);
        press(Qt::Key_Return);
    });
    ASSERT_TRUE(program.start());
    EXPECT_THAT(takeTexts(), ElementsAre("Aplikasi Harus memakai database Access", offerToCreate, offerToCreate));
    EXPECT_TRUE(isOpen("MDIForm1") && isOpen("frmSplash") && isOpen("frmKurikulum"));
    program.finish();

    // The database made a moment ago is now the stored one, so the next start offers a backup, and
    // Return accepts it.
    inDialog("frmDBBackup", [&] { press(Qt::Key_Return); });
    ASSERT_TRUE(app::Program().start());
    // The name is made of backup_, the base name sekolah and the day, 5 March 2007, as 20070305.
    // Reading a table shows that the copy is a working database and not merely a file of that
    // name.
    Database backup = Database::open(folder.filePath("baru/backup_sekolah_20070305.mdb"), "7192");
    EXPECT_EQ(backup.scalar("SELECT count(*) FROM MataAjaran"), 31);
}

TEST_F(StartUp, ClosingTheFirstSetUpEndsTheProgramWithOneMessage)
{
    inDialog("frmDBSetup", [&] { closeWindow(); });
    EXPECT_FALSE(program.start());
    EXPECT_THAT(takeMessages(), ElementsAre(databaseNeeded));
}

TEST_F(StartUp, AMissingFileLeadsToTheSetUpAndIsNeverCreatedUnasked)
{
    const QString gone = folder.filePath("hilang.mdb");
    storeDatabasePath(gone);
    inDialog("frmDBSetup", [&] { click("CancelButton"); });
    EXPECT_FALSE(program.start());

    // The cancelled set-up left the missing path stored, so the second start asks again.
    inDialog("frmDBSetup", [&] { enter(db.path()); });
    // Choosing the school's file in the set-up leads on to a backup offer for it.
    skipBackup();
    EXPECT_TRUE(program.start());
    EXPECT_THAT(takeMessages(), ElementsAre(databaseNeeded, databaseNeeded));
    EXPECT_FALSE(QFile::exists(gone));
}

TEST_F(StartUp, AFileOfAnotherFormatIsExplainedAndLeadsToTheSetUp)
{
    // A picture exists and can be read, so it is refused for its content and not as a missing
    // file.
    addPicture("foto");
    storeDatabasePath("/" + folder.filePath("Gambar/foto.jpg")); // A network path, so no backup is offered.
    inDialog("frmDBSetup", [&] { click("CancelButton"); });
    EXPECT_FALSE(program.start());
    // value(0) gives an empty string if no text came, so the check fails instead of reading past
    // the end.
    EXPECT_TRUE(takeTexts().value(0).startsWith("File ini bukan database Sorandi"));
}

TEST_F(StartUp, WhatIsNoFileIsRefusedInOneMessageWithoutABackupAndLeadsToTheSetUp)
{
    const QTemporaryDir odd;
    ASSERT_TRUE(makePipe(odd.filePath("pipa.mdb")));
    ASSERT_TRUE(QDir(odd.path()).mkdir("map.mdb"));
    const PipeWatch watch(odd.filePath("pipa.mdb"));
    std::vector<std::pair<QString, QString>> cases = {{"pipa.mdb", "a named pipe"}, {"map.mdb", "a folder"}};
    // Devices only where the test may make them; the pipe and the folder are refused by the same check.
    for (const QString& name : makeEndlessDevices(odd.path()))
        cases.emplace_back(name, "a character device");
    // Taken once the odd entries are in place, so a difference at the end must come from the
    // starts, such as a backup written beside them.
    const QStringList before = entriesOf(odd.path());
    for (const auto& [name, kind] : cases) {
        SCOPED_TRACE(name.toStdString());
        // Stored anew in each pass, because the set-up of the pass before has put the school's
        // file in its place.
        storeDatabasePath(odd.filePath(name));
        inDialog("frmDBSetup", [&] { enter(db.path()); });
        skipBackup(); // Of the school's file, chosen in the set-up.
        ASSERT_TRUE(program.start());
        // For the pipe the text ends in "(not a file but a named pipe)". ElementsAre with one
        // element also rules out a second message in the same start.
        EXPECT_THAT(takeMessages(),
                    ElementsAre(Message{"File database tidak dapat dibuka. (not a file but " + kind + ")"}));
        EXPECT_TRUE(isOpen("MDIForm1"));
        program.finish();
    }
    EXPECT_EQ(entriesOf(odd.path()), before);
}

TEST_F(StartUp, ADatabaseChosenFromTheMenuWaitsForTheNextStart)
{
    school.nameSchool({.Namsek = "MA LAMA"});
    ASSERT_TRUE(startOnTheSchool());
    bringToFront("MDIForm1");
    // lain.mdb does not exist yet, so the set-up asks whether to create it. The answer and both
    // handlers must be ready before the menu opens the dialog.
    willAnswer(true);
    inDialog("frmDBSetup", [&] { enter(folder.filePath("lain.mdb")); });
    skipBackup();
    chooseMenu("mnuDatabase");
    takeTexts();

    bringToFront("MDIForm1");
    chooseMenu("mnuguru");
    // The running program stays on the old database: a window opened after the choice still names
    // MA LAMA, while the stored path is already that of lain.mdb.
    EXPECT_EQ(text("lblNamsek"), "MA LAMA");
    EXPECT_EQ(storedDatabasePath(), folder.filePath("lain.mdb"));
}

TEST_F(StartUp, TheTipComesAtTheStartAndAfterExitUntilItIsSwitchedOff)
{
    QFile tips(folder.filePath("tipofday.txt"));
    ASSERT_TRUE(tips.open(QIODevice::WriteOnly));
    // The line ends in CR and LF, neither of which may show up in the label.
    tips.write("Rajin pangkal pandai\r\n");
    tips.close();
    storeShowTipsAtStartup(true);
    // The added slash makes this a network path, for which no backup is offered, so no refusal is
    // queued.
    storeDatabasePath("/" + db.path());

    inDialog("frmTip", [&] {
        click("cmdNextTip");
        EXPECT_EQ(text("lblTipText"), "Rajin pangkal pandai");
        click("cmdOK");
    });
    ASSERT_TRUE(program.start());
    bringToFront("MDIForm1");
    chooseMenu("mnuexit");
    // Queued after mnuexit and before finish(), since it is finish() that shows the tip again. The
    // box is ticked at this point, so one click switches the tips off.
    inDialog("frmTip", [&] {
        click("chkLoadTipsAtStartup");
        click("cmdOK");
    });
    program.finish();
    EXPECT_FALSE(showTipsAtStartup());
}

TEST_F(StartUp, TheSplashNamesTheProvinceHidesALoneLogoAndClosesOnAKey)
{
    school.nameSchool({.more = {{"Provinsi", "MERBALIN"}}});
    addPicture("LogoSekolah");
    ASSERT_TRUE(startOnTheSchool());
    bringToFront("frmSplash");
    EXPECT_EQ(text("LblProvinsi"), "Provinsi ZUL MERBALIN");
    EXPECT_FALSE(control<PictureBox>("imgLogoSekolah")->hasImage());
    press(Qt::Key_A);
    EXPECT_FALSE(isOpen("frmSplash"));
}

TEST_F(StartUp, AnOlderDatabaseIsUpgradedOnce)
{
    school.nameSubject(22, "Bela Negara");
    school.addDuty({.subject = "Bela Negara", .activity = "PASKIBRA"});
    school.addStudent({.NIS = "77"});
    // Takes the file back to an older state: AturanAbsen is gone, KASG is empty and SKBM lacks the
    // Norut column. The doubled quote in Jum''at is SQL for a single one, which the upgrade must
    // cope with.
    for (const char* statement : {"DROP TABLE AturanAbsen", "DROP TABLE SKBM", "DELETE FROM KASG",
                                  "CREATE TABLE SKBM (NamaMP, Kelas, NoKD, UraianKD)",
                                  "INSERT INTO SKBM VALUES ('Fisika', '10', 7, 'Optik'), ('Fisika', '10', 2, 'Gerak'), "
                                  "('Fisika', '10', 2, 'Gerak'), ('Fisika', '11/IPA', 1, 'Optik'), "
                                  "('Fisika', '11/IPA', 2, 'Fluida'), ('PASKIBRA', '10', 9, 'Jum''at')"})
        db.execute(statement);

    ASSERT_TRUE(startOnTheSchool());
    // In class 10 the Fisika texts are numbered by NoKD: Gerak (2) gets 1, in both of its rows,
    // and Optik (7) gets 2. The 11/IPA row with Optik has the same 2, and Fluida, which class 10
    // lacks, has 0. PASKIBRA counts from 1 again.
    EXPECT_THAT(table("SELECT Norut FROM SKBM ORDER BY rowid"), ElementsAre("2", "1", "1", "2", "0", "1"));
    EXPECT_THAT(table("SELECT * FROM AturanAbsen"), ElementsAre("0|0"));
    // KASG was emptied above; the start fills it again from the student register.
    EXPECT_THAT(table("SELECT NIS, NoPeserta, Kelas, Pararel, TA FROM KASG"), ElementsAre("77|1A01001|10|A|1"));

    // Zeros serve as a mark: numbering again would overwrite them, so a maximum of 0 shows that
    // the second start left the column alone.
    db.execute("UPDATE SKBM SET Norut = 0");
    program.finish();
    ASSERT_TRUE(startOnTheSchool());
    EXPECT_EQ(db.scalar("SELECT max(Norut) FROM SKBM"), 0);
}

TEST_F(StartUp, EveryStartNumbersTestsAndTagsSubjectsEvenWhenOneRepairFails)
{
    db.execute("INSERT INTO KompetensiDasar (Semester, KD, NoKD) VALUES ('SM 1', 'Gerak', 4), ('SM 1', 'Gerak', 5)");
    // A matches once the spaces around its KD are trimmed and takes 4, the first of the two
    // numbers. B has no match in SM 2 and keeps 0, and C keeps the 9 it already has.
    db.execute("INSERT INTO tesehb (KodeTes, Semester, KD, NoKD) VALUES ('A', 'SM 1', ' Gerak ', 0), "
               "('B', 'SM 2', 'Gerak', 0), ('C', 'SM 1', 'Gerak', 9)");
    db.execute("UPDATE MataAjaran SET TND = '-', Kelas10 = '99' WHERE NoMP IN (6, 7, 8)");
    // The trailing space keeps row 7 from being recognised, so it stays at - and 99 while its
    // neighbours get their tags.
    db.execute("UPDATE MataAjaran SET NamaMapel = 'Fisika ' WHERE NoMP = 7");
    // Makes an update of a tesehb row fail, so numbering the tests ends in a message. The subjects
    // must be tagged all the same.
    db.execute("CREATE TRIGGER broken BEFORE UPDATE ON tesehb BEGIN SELECT RAISE(ABORT, 'disk failure'); END");

    ASSERT_TRUE(startOnTheSchool());
    EXPECT_THAT(takeMessages(), ElementsAre(Message{"disk failure"}));
    EXPECT_THAT(table("SELECT TND, Kelas10 FROM MataAjaran WHERE NoMP IN (6, 7, 8) ORDER BY NoMP"),
                ElementsAre("AL|06", "-|99", "SP|99"));

    // With the trigger gone the next start does the numbering, so a failed repair is made up for
    // later.
    db.execute("DROP TRIGGER broken");
    program.finish();
    ASSERT_TRUE(startOnTheSchool());
    EXPECT_THAT(table("SELECT NoKD FROM tesehb ORDER BY KodeTes"), ElementsAre("4", "0", "9"));
}

TEST_F(StartUp, EveryStartGivesAFileOfOursTheEarlierEditionsTablesAndKeepsItsRows)
{
    school.addStudent({.NIS = "77"});
    // One table is missing and the other has just the five columns that its row fills, so the
    // start has to create the first and widen the second.
    for (const char* statement : {"DROP TABLE LeggerL2K", "DROP TABLE KomentarST1P",
                                  "CREATE TABLE LeggerL2K (NIS, NoPeserta, Kelas, Pararel, TA)",
                                  "INSERT INTO LeggerL2K VALUES ('77', '2A01001', '11/IPA', 'A', '1')"})
        db.execute(statement);

    ASSERT_TRUE(startOnTheSchool());
    // The old values stay, and the added columns are NULL in the existing row.
    EXPECT_THAT(table("SELECT NIS, NoPeserta, Kelas, Pararel, TA, Nama, Fis2, Sepuluh FROM LeggerL2K"),
                ElementsAre("77|2A01001|11/IPA|A|1|NULL|NULL|NULL"));
    EXPECT_TRUE(db.columns("KomentarST1P").contains("AntST"));
    EXPECT_THAT(table("SELECT NIS FROM dataprisiswa"), ElementsAre("77"));
}

} // namespace
} // namespace sorandi::test
