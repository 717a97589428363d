/*
 * Meets the program's saving, printing, backup and starting with files that are write-protected,
 * locked by another process or cut short by a full disk. In the first fixture a test fills in a
 * window and hands its button to saveDespiteObstacles, which runs through the obstacles in a fixed
 * order, compares the database with one early snapshot after each refusal, and returns the
 * messages of the attempt that succeeds. The test then checks what was stored. The second fixture
 * prints to real files and counts what remains in the folders. An obstacle holds only while its
 * object lives, so the scope of these objects decides what each click runs into.
 */
#include "obstacles.h"

#include "contents.h"
#include "disk_tap.h"

#include "app/program.h"
#include "common/workbook_writer.h"
#include "frame/database/backup_window.h"
#include "platform/settings.h"
#include "schema/schema.h"
#include "support/window_test.h"

#include <QDir>
#include <QStatusBar>

namespace sorandi::test {
namespace {

using namespace std::chrono_literals;

// These are matched as parts of a message, so other text may stand around them.
const QString diskFull = "Disk sudah penuh.";
const QString readOnly = "File database hanya dapat dibaca.";
const QString inUse = "File database sedang dipakai oleh program lain.";

/// Each test fills a window in once, and then only presses its button again and again.
class ObstructedSave : public WindowTest {
protected:
    ObstructedSave() { school.nameSchool(); }

    /// Returns the messages of the attempt that gets through. `announcements` is how many may come before a failure.
    QStringList saveDespiteObstacles(const QString& button, int announcements = 0)
    {
        // Every refusal is compared with this one snapshot, so a change that slipped in during an
        // early attempt would still be found after a later one.
        const Contents before(db);
        const auto expectRefusal = [&](const QString& reason) {
            // The refusal must be the last text. With no text at all, value(-1) gives an empty
            // string, and the check fails instead of reading outside the list.
            const QStringList texts = takeTexts();
            EXPECT_TRUE(texts.size() <= announcements + 1 && texts.value(texts.size() - 1).contains(reason))
                << "expected " << qPrintable(reason) << " but read: " << qPrintable(texts.join(" / "));
            EXPECT_THAT(takeDocuments(), IsEmpty());
            EXPECT_THAT(Contents(db).tablesChangedSince(before), IsEmpty());
        };

        clickWhileReadOnly(button);
        expectRefusal(readOnly);

        // The connection opened under protection stays read-only even now that the permissions are
        // back. Without a new one, the next refusal would still be about the file and not about
        // the folder.
        reopen();
        clickWhile(WriteProtection(folder.path()), button); // The journal cannot be made.
        expectRefusal("File database tidak dapat dibuka.");

        // A reader lets all the work be done and stops only its commit; a writer stops its start, or even reading.
        for (const char* begin : {"BEGIN", "BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
            // The holder's constructor returns only once the other process has stopped inside its
            // transaction, so the click cannot come before the lock.
            clickWhile(LockHolder(db.path(), begin), button);
            expectRefusal(inUse);
        }

        // With ever more room, the disk fills up ever later in the action.
        for (qint64 room = 0; !clickWithRoom(room, button); room = room * 3 / 2 + 4096)
            expectRefusal(diskFull);
        // The room goes 0, 4096, 10240, 19456 and so on, up to the first click during which the
        // disk did not run full. The loop's body is skipped for that click, so its messages are
        // still here to be taken.
        return takeTexts();
    }

    const Student ani = school.addStudent({.Namalengkap = "ANI"});
    const Student budi = school.addStudent({.Namalengkap = "BUDI"});
    const Duty physics = school.addDuty();

private:
    /// Whether a file is read-only is settled when it is opened.
    void reopen()
    {
        // The old connection is given up only after the new one has been opened, since the right
        // side is evaluated first.
        db = Database::open(QString(db.path()), PasswordDatabase());
        db.setBusyTimeout(10ms);
    }

    // The obstacle is never used by name. A temporary passed here lives until the call has
    // returned, which keeps it in force during the click and lifts it before the caller checks the
    // outcome.
    template <typename Obstacle>
    void clickWhile(const Obstacle&, const QString& button)
    {
        click(button);
    }

    void clickWhileReadOnly(const QString& button)
    {
        // The protection has to stand before the reopening, and it ends on return, while db
        // remains the read-only connection.
        const WriteProtection protection(db.path());
        reopen();
        click(button);
    }

    /// Whether the room was enough.
    bool clickWithRoom(qint64 bytes, const QString& button)
    {
        // A new tap for each attempt, so that ranFull speaks of this click alone. It has to be
        // read before the tap goes out of scope.
        DiskTap tap;
        tap.freeBytes = bytes;
        click(button);
        return !tap.ranFull;
    }
};

TEST_F(ObstructedSave, ANewStudent)
{
    open("frmInduk1");
    press(Qt::Key_Insert);
    enterEach({"77", "10", "A", "siti", "siti", "pati", "17/08/1991", "Perempuan", "Islam", "WNI", "Lengkap"});
    press(Qt::Key_Return);
    enterEach({"1", "2", "0", "0"});

    EXPECT_THAT(saveDespiteObstacles("cmdSimpan"), IsEmpty());
    // The join yields a row only if both tables got theirs, and exactly one row shows that the
    // refused attempts left no duplicates.
    EXPECT_THAT(table("SELECT NIS, Tgllahir, jumkandung FROM dataprisiswa JOIN LedgerL USING (NIS) "
                      "WHERE Tmplahir = 'PATI'"),
                ElementsAre("77|1991-08-17|2"));
}

TEST_F(ObstructedSave, AFathersNewName)
{
    school.addParents({.children = {ani}});
    open("frmAyah");
    click("cmdUbah");
    enter("ahmad yani");
    focus("txtAmpu");
    press(Qt::Key_Return);

    EXPECT_THAT(saveDespiteObstacles("cmdSimpan"), IsEmpty());
    EXPECT_THAT(table("SELECT Nama FROM dataortu"), ElementsAre("AHMAD YANI"));
}

TEST_F(ObstructedSave, TheCodingOfAGroup)
{
    school.addStudent({.Namalengkap = "ABDUL", .coded = false});
    open("frmSetKelas");
    enterEach({"10", "A"});

    EXPECT_TRUE(saveDespiteObstacles("cmdOK").value(0).contains("sudah selesai"));
    // The rows come in the order of NIS but the numbers follow the alphabet: ABDUL, added last,
    // gets 01, ANI 02 and BUDI 03.
    EXPECT_THAT(table("SELECT NoPeserta FROM LedgerL ORDER BY NIS"), ElementsAre("1A02002", "1A03003", "1A01001"));
}

TEST_F(ObstructedSave, TheScoringOfARemedial)
{
    const QString KodeTes = school.planTest(physics, {.itemsPerIndicator = 4});
    school.score(KodeTes, ani, {25});
    writeWorkbook(folder.filePath(KodeTes + ".xls"), "SCAN", {{"NOUJIAN", "JAWABAN"}, {ani.NoPeserta, "AABB"}});
    open("frmPilGanda");
    enterEach({"Remedial", "Fisika", "10", "1", KodeTes});
    willGivePassword("frmPwdGet", "guru");
    click("cmdTransfer");
    // Clears away what the transfer said. Left over, it would count among the texts of the first
    // refusal, which may be only one.
    takeMessages();

    EXPECT_EQ(saveDespiteObstacles("cmdProses").size(), 1);
    EXPECT_THAT(table("SELECT NilaiKomp, Jumrem FROM NilaiTes1"), ElementsAre("50|1")); // Counted once.
}

TEST_F(ObstructedSave, TheTransferOfAnOlderTestsScores)
{
    db.insert("tesehb", {{"KodeTes", "UH8"}, {"KodeMP", physics.KodeMP}, {"NamaMP", "Fisika"}, {"Kelas", "10"},
                         {"Semester", "SM 1"}, {"Tipe", "PPK"}, {"TanggalTest", "04/09/2006"}});
    writeWorkbook(folder.filePath("UH8.xls"), "KOGNITIF", {{"NOUJIAN", "JAWABAN"}, {ani.NoPeserta, 80}});
    open("frmTransKog");
    willType("UH8");
    click("cmdCari");
    click("cmdTransfer");
    willGivePassword("frmPwdGet", "guru");
    enter("Perdana");
    takeMessages();

    // One announcement may precede the outcome, so the closing message is the second, at index 1.
    // If it is missing, value gives an empty string and the test fails.
    EXPECT_TRUE(saveDespiteObstacles("cmdProses", 1).value(1).endsWith("SUDAH SELESAI."));
    EXPECT_THAT(table("SELECT KodeTes, NoPeserta, NilaiKomp FROM NilaiTes1 WHERE KodeTes = 'UH8'"),
                ElementsAre("UH8|" + ani.NoPeserta + "|80"));
}

TEST_F(ObstructedSave, ThePostingOfASubjectReport)
{
    const QString KodeTes = school.planTest(physics);
    school.score(KodeTes, ani, {80});
    school.score(KodeTes, budi, {60});
    const auto chooseTheReport = [this] {
        open("FrmCetakTesMP1");
        enterEach(
            {"Fisika", "10", "A", "SM 1 (Ganjil)", "Pemahaman Konsep/Penerapan", "Pemahaman dan Penerapan Konsep"});
        choose("cmbSK", "SK 1");
        press(Qt::Key_Return);
        enter("KD 1");
    };
    // The targets are stored before the tests are announced, and stay: a first report gets them out of the way.
    chooseTheReport();
    click("cmdCetak");
    // The first report's messages serve twice: their number is what may precede a refusal, and the
    // attempt that gets through must repeat them exactly.
    const QStringList announcements = takeTexts();
    takeDocument();
    // The scores of 80 and 60 become 85 and 65, so the ledger can show these only if the later
    // report was posted.
    db.execute("UPDATE NilaiTes1 SET NilaiKomp = NilaiKomp + 5");
    chooseTheReport();

    EXPECT_EQ(saveDespiteObstacles("cmdCetak", announcements.size()), announcements);
    EXPECT_EQ(takeDocuments().size(), 1);
    EXPECT_THAT(table("SELECT Fis FROM LedgerL ORDER BY NIS"), ElementsAre("85", "65"));
}

/// Documents go where the program's own do when it has no printer.
class ObstructedFiles : public WindowTest {
protected:
    // Members are initialised before this body runs, so pdfFolder is already set although it is
    // declared further down.
    ObstructedFiles() { qputenv("SORANDI_PDF_DIR", QFile::encodeName(pdfFolder)); }
    ~ObstructedFiles() override { qunsetenv("SORANDI_PDF_DIR"); }

    // Hidden files count too, so that a leftover under a hidden name is noticed. A folder that
    // does not exist gives an empty list.
    static QStringList filesIn(const QString& path) { return QDir(path).entryList(QDir::Files | QDir::Hidden); }

    const QString pdfFolder = folder.filePath("Cetak");

private:
    void printed(const Document& document) override { DesktopPrinter(folder.path()).print(document); }
};

TEST_F(ObstructedFiles, APdfThatCannotBeWrittenIsReportedAndLeavesNoPiece)
{
    school.addTeacher();
    open("frmCetakGuru");
    chooseAt("cmbData", 0);
    const auto expectRefusal = [&](const auto& /*obstacle*/, qsizetype earlierFiles) {
        click("cmdCetak");
        const QStringList texts = takeTexts();
        EXPECT_TRUE(texts.size() == 1 && texts[0].contains(pdfFolder) && texts[0].contains("tidak dapat ditulis"))
            << qPrintable(texts.join(" / "));
        EXPECT_EQ(mainWindow().statusBar()->currentMessage(), "");
        EXPECT_EQ(filesIn(pdfFolder).size(), earlierFiles);
    };

    expectRefusal(WriteProtection(folder.path()), 0); // The folder itself cannot be made.
    // This success creates the folder, which the next obstacle needs in order to protect it, and
    // leaves the one file that the later refusals must not add to.
    click("cmdCetak");
    EXPECT_NE(mainWindow().statusBar()->currentMessage(), "");
    expectRefusal(WriteProtection(pdfFolder), 1);
    // The limit lets the writing begin and then breaks it off; a count that is still 1 shows that
    // the piece was removed.
    expectRefusal(FileSizeLimit(1000), 1);
    click("cmdCetak");
    EXPECT_EQ(filesIn(pdfFolder).size(), 2);
}

TEST_F(ObstructedFiles, NeitherABackupNorANewDatabaseIsLeftHalfMadeOnAFullDisk)
{
    // Half the database's size is too little for a full copy, so the copying fails midway.
    const FileSizeLimit limit(QFileInfo(db.path()).size() / 2);
    inDialog("frmDBBackup", [&] { click("OKButton"); });
    frame::backupDB(db.path());
    EXPECT_TRUE(takeTexts().value(0).startsWith(folder.filePath("backup_penilaian_20070305.mdb")));

    storeDatabasePath(db.path());
    inDialog("frmDBSetup", [&] {
        willAnswer(true);
        enter(folder.filePath("baru.mdb"));
        click("CancelButton");
    });
    chooseMenu("mnuDatabase");
    EXPECT_TRUE(takeTexts().value(1).startsWith("File database tidak dapat dibaca atau ditulis."));
    EXPECT_EQ(storedDatabasePath(), db.path());
    // Neither the backup nor baru.mdb may remain, not even in part.
    EXPECT_THAT(filesIn(folder.path()), ElementsAre("penilaian.mdb"));
}

TEST_F(ObstructedFiles, TheProgramStartsOnAReadOnlyFile)
{
    stop();
    storeDatabasePath(db.path());
    storeShowTipsAtStartup(false);
    const WriteProtection protection(db.path());
    inDialog("frmDBBackup", [&] { click("OKButton"); });

    app::Program program;
    EXPECT_TRUE(program.start());
    EXPECT_TRUE(isOpen("MDIForm1"));
    for (const QString& text : takeTexts())
        EXPECT_TRUE(text.contains(readOnly)) << qPrintable(text);
    // Only the file is protected and not its folder, so a backup can still be made beside it: that
    // makes two.
    EXPECT_EQ(filesIn(folder.path()).size(), 2);
}

TEST_F(ObstructedFiles, AFileThatLacksNothingOpensReadOnlyOrBusyAndIsStampedOnlyWhenFree)
{
    // Without the stamp that spares the reading, as a file of an earlier build: it is read, and it gets the stamp
    // only where it can be written at once.
    db.execute("PRAGMA user_version = 0");
    {
        const WriteProtection protection(db.path());
        Database readOnly = Database::open(db.path(), PasswordDatabase());
        EXPECT_EQ(completeSchoolDatabase(readOnly), 0);
        EXPECT_EQ(readOnly.scalar("PRAGMA user_version"), 0);
    }
    {
        const LockHolder writer(db.path(), "BEGIN IMMEDIATE");
        // The timeout is twice the limit checked below: waiting for the lock would take about 10
        // seconds and so exceed the 5 allowed.
        db.setBusyTimeout(10s);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(completeSchoolDatabase(db), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << "it waited for the lock";
    }
    EXPECT_EQ(db.scalar("PRAGMA user_version"), 0);
    EXPECT_EQ(completeSchoolDatabase(db), 0);
    EXPECT_NE(db.scalar("PRAGMA user_version"), 0);
}

} // namespace
} // namespace sorandi::test
