/*
 * Tests the backup dialog and the database copy beneath it on real files. The dialog tests hand a
 * script to offer, which plays it while backupDB shows its dialog, and then judge the outcome by
 * the messages taken and the files left in the folder. The later tests call copyDatabase directly,
 * on a half-written database, on one that its password does not open, and on pipes and devices.
 */
#include "frame/database/backup.h"
#include "frame/database/backup_window.h"
#include "support/special_files.h"
#include "support/window_test.h"

#include <QDir>

namespace sorandi::test {
namespace {

class Backup : public WindowTest {
protected:
    // The script is handed over before backupDB is called, because the dialog opens and closes
    // within that call.
    void offer(const Action& script)
    {
        inDialog("frmDBBackup", script);
        frame::backupDB(db.path());
    }

    // Hidden files count too, so a temporary file left behind would show. Pipes and devices do
    // not, since QDir::Files lists them only together with QDir::System.
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(Backup, ADayHasSixNamesAndThenOnlyCancelIsLeft)
{
    for (int copy = 0; copy < 6; ++copy)
        offer([&] {
            EXPECT_FALSE(isEnabled("CancelButton"));
            click("OKButton");
        });
    // Six copies and the database itself make seven. The first copy has the plain name of the day,
    // and the last ends in _5.
    EXPECT_EQ(files().size(), 7);
    EXPECT_THAT(files(), testing::IsSupersetOf({"backup_penilaian_20070305.mdb", "backup_penilaian_20070305_5.mdb"}));

    // The seventh offer finds no free name, so the box starts empty and OK leads only to the
    // warning.
    offer([&] {
        EXPECT_EQ(text("txtFileDB"), "");
        click("OKButton");
        EXPECT_TRUE(isVisible("lblPeringatan") && !isEnabled("OKButton"));
        press(Qt::Key_Return);
    });
    EXPECT_TRUE(takeTexts().value(0).startsWith(" File Backup sudah sudah terlalu banyak."));
}

TEST_F(Backup, EscLeadsOnWithoutACopyAsTheCloseBoxDoes)
{
    // Esc closes the dialog, so each starting control gets a dialog of its own.
    for (const char* from : {"txtFileDB", "OKButton"})
        offer([&] {
            focus(from);
            press(Qt::Key_Escape);
            EXPECT_FALSE(isOpen("frmDBBackup")) << from;
        });
    EXPECT_THAT(files(), ElementsAre("penilaian.mdb"));

    // Once the names of the day are taken, Cancel is enabled, and Esc still closes.
    for (int copy = 0; copy < 6; ++copy)
        offer([&] { click("OKButton"); });
    offer([&] {
        click("OKButton");
        takeTexts();
        press(Qt::Key_Escape);
        EXPECT_FALSE(isOpen("frmDBBackup"));
    });
}

TEST_F(Backup, NeitherTheDatabaseItselfNorAFailedCopyLeavesAFile)
{
    offer([&] {
        enter(db.path());
        EXPECT_THAT(takeTexts(), ElementsAre("File Backup tidak boleh sama dengan file asal"));
        // The first refusal leaves the dialog open, so this path goes into the same one. Its
        // folder does not exist, and the message must name the path.
        enter(folder.filePath("tak ada/salinan.mdb"));
    });
    EXPECT_TRUE(takeTexts().value(0).contains("tak ada/salinan.mdb"));
    EXPECT_THAT(files(), ElementsAre("penilaian.mdb"));
}

TEST_F(Backup, NoTypedPathLeadsOutOfTheSandbox)
{
    const QTemporaryDir outside;
    // Judged by its text, a path through this link lies inside the folder; only resolving the link
    // shows that it leads out.
    ASSERT_TRUE(QFile::link(outside.path(), folder.filePath("pintas")));
    offer([&] { enter(folder.filePath("pintas/salinan.mdb")); });
    inDialog("frmDBSetup", [&] {
        willAnswer(true);
        enter(outside.filePath("baru/sekolah.mdb"));
        closeWindow();
    });
    chooseMenu("mnuDatabase");
    EXPECT_EQ(takeTexts().filter("di luar folder").size(), 2);
    // Empty also means that the folder "baru" was not made on the way to the refused file.
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
}

TEST_F(Backup, WhatACrashLeftHalfWrittenIsNotCopied)
{
    // A tiny cache pushes the open transaction's pages into the file; file and journal then are what a crash leaves.
    db.execute("PRAGMA cache_size = 1");
    db.execute("BEGIN");
    db.execute("UPDATE kop SET Namsek = 'SETENGAH JADI'");
    // These are 200 rows of over 2000 characters, some 400,000 in all and far more than the cache
    // holds, so pages spill into the file before any commit.
    for (int row = 0; row < 200; ++row)
        db.insert("Profesi", {{"JenisProfesi", QString::number(row) + QString(2000, 'x')}});
    // Both are copied while the transaction is open, since the rollback would restore the pages
    // and retire the journal. SQLite finds a journal by the name of its database, so the two
    // copies must share theirs.
    for (const char* ending : {"", "-journal"})
        ASSERT_TRUE(QFile::copy(db.path() + ending, folder.filePath("crashed.mdb") + ending));
    db.execute("ROLLBACK");

    frame::copyDatabase(folder.filePath("crashed.mdb"), "7192", folder.filePath("copy.mdb"));
    Database copy = Database::open(folder.filePath("copy.mdb"), "7192");
    // The value from before the transaction shows that the journal was played back, and that the
    // spilled pages did not reach the copy as they were.
    EXPECT_EQ(copy.scalar("SELECT Namsek FROM kop"), "-");
    EXPECT_EQ(copy.scalar("PRAGMA integrity_check"), "ok");
}

TEST_F(Backup, AFileThatCannotBeOpenedIsCopiedAsItIs)
{
    // With a wrong password the source cannot be read as a database, yet the copy must still open
    // with the right one.
    frame::copyDatabase(db.path(), "salah", folder.filePath("copy.mdb"));
    EXPECT_TRUE(Database::open(folder.filePath("copy.mdb"), "7192").hasTable("kop"));
}

TEST_F(Backup, NoCopyIsTakenFromAPipeNorPutInPlaceOfAPipeOrADevice)
{
    // A device as the source is left out: were it read, it would fill the disk rather than fail.
    const QString odd = folder.filePath("aneh/");
    ASSERT_TRUE(QDir().mkpath(odd));
    ASSERT_TRUE(makePipe(odd + "pipa.mdb"));
    const PipeWatch watch(odd + "pipa.mdb");
    std::vector<std::pair<QString, QString>> cases = {
        {odd + "pipa.mdb", folder.filePath("salinan.mdb")},
        {db.path(), odd + "pipa.mdb"},
    };
    // Devices only where the test may make them.
    const bool devices = makeDeviceLike(odd + "nol.mdb", "/dev/zero");
    if (devices) {
        ASSERT_TRUE(QFile::link(odd + "nol.mdb", odd + "pintas.mdb"));
        cases.emplace_back(db.path(), odd + "pintas.mdb");
    }
    for (const auto& [from, to] : cases)
        EXPECT_THROW(frame::copyDatabase(from, "7192", to), Failure)
            << from.toStdString() << " to " << to.toStdString();

    EXPECT_THAT(files(), ElementsAre("penilaian.mdb"));
    const QStringList left = devices ? QStringList{"nol.mdb", "pintas.mdb", "pipa.mdb"} : QStringList{"pipa.mdb"};
    EXPECT_EQ(entriesOf(odd), left);
    // A copy put in place of a pipe or device would be a regular file under the same name, which
    // the list of names alone would not reveal.
    for (const QString& name : left)
        EXPECT_FALSE(QFileInfo(odd + name).isFile()) << name.toStdString();
    // The link exists only where devices could be made, so both sides are false elsewhere.
    EXPECT_EQ(QFileInfo(odd + "pintas.mdb").isSymLink(), devices);
}

} // namespace
} // namespace sorandi::test
