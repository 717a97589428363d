/*
 * Drives the file manager window through its own controls, over a small folder tree written to
 * disk. The fixture writes the tree, registers the removable volume and then opens the window, so
 * a test starts with the source pane on the root. Tests select and click as a user would, then
 * compare the pane rows, the files on disk, the messages, and the commands that `desktop` recorded
 * instead of starting. Taking messages empties their queue, so a later check sees just what came
 * after the last take.
 */
#include "frame/manager/progress_window.h"
#include "platform/shell.h"
#include "support/file_tree.h"
#include "support/window_test.h"

#include <QThread>

namespace sorandi::test {
namespace {

/// A fixed disk with the database and a folder `arsip`, and a removable one at `usb`.
class Manager : public WindowTest {
protected:
    Manager()
    {
        // Entries read `path=content`. The middle name holds a semicolon and `$(x)`, which a shell
        // would act on, so it must come through copying and deleting unchanged. The "old" content
        // shows whether a copy has touched the disk's own `c.xls`.
        writeTree(disks().folder(), {"arsip/a.xls=A", "arsip/b; $(x).xls=B", "arsip/c.xls=C", "usb/c.xls=old"});
        // Registered before the window opens, so that its drive lists can offer the disk from the
        // start.
        disks().volumes.push_back({path("usb"), "FLASH", "/dev/sdz1", true});
        chooseMenu("mnuManager");
    }

    QString path(const QString& name) { return disks().folder() + '/' + name; }
    QString usb() { return path("usb") + " [FLASH]"; }

    /// Selects the first files of the source, by keyboard.
    void selectFiles(int count)
    {
        // Space selects the first row and Shift+Down extends from there: a count of 2 presses Down
        // once, a count of 1 not at all.
        focus("lstFile(0)");
        press(Qt::Key_Space);
        while (--count > 0)
            press(Qt::Key_Down, Qt::ShiftModifier);
    }

    // As a member it is built before the constructor body runs, so it is in place when the window
    // opens.
    LaunchRecorder desktop{{"xdg-open", "gnome-disks", "pavucontrol", "yelp"}};
};

TEST_F(Manager, CopiesTheSelectedFilesAndMovesAWholeFolder)
{
    EXPECT_THAT(rows("lstFile(0)"), ElementsAre("penilaian.mdb"));
    pickRow("lstDir(0)", path("arsip"));
    choose("cboDrive(1)", usb());
    // Nothing is selected yet, so this copy must end in the message alone.
    click("cmdExecute(0)");
    EXPECT_THAT(takeTexts(), ElementsAre("File tidak ditemukan"));

    selectFiles(2);
    click("cmdExecute(0)");
    EXPECT_THAT(rows("lstFile(1)"), ElementsAre("a.xls", "b; $(x).xls", "c.xls"));
    // `c.xls` keeps "old" because only the first two files were selected.
    EXPECT_THAT(readTree(path("usb")), ElementsAre("a.xls=A", "b; $(x).xls=B", "c.xls=old"));

    click("chkEntireDir");
    EXPECT_FALSE(isEnabled("lstFile(0)"));
    click("cmdExecute(1)");
    EXPECT_THAT(rows("lstDir(0)"), ElementsAre("usb")); // The pane has left the folder that went.
    // The target pane stands inside `usb` and so offers the way up; the source pane is back at the
    // root, which has none.
    EXPECT_THAT(rows("lstDir(1)"), ElementsAre("..", "arsip"));
}

TEST_F(Manager, DeleteAsksFirstUsesTheTrashAndSparesTheDatabase)
{
    // The first file of the root is the database itself, and it is refused without a question.
    selectFiles(1);
    click("cmdExecute(2)");
    EXPECT_THAT(takeTexts(), ElementsAre("Did not complete operation successfully."));

    pickRow("lstDir(0)", path("arsip"));
    // First no, then yes. The second question again counts 2 files, so the refusal left both in
    // place.
    for (const bool answer : {false, true}) {
        selectFiles(2);
        willAnswer(answer);
        click("cmdExecute(2)");
        EXPECT_THAT(takeTexts(), ElementsAre("Buang 2 file ini ke tempat sampah?"));
    }
    EXPECT_THAT(rows("lstFile(0)"), ElementsAre("c.xls"));
    EXPECT_THAT(readTree(disks().trash()), ElementsAre("a.xls=A", "b; $(x).xls=B"));
}

TEST_F(Manager, OpensAndMeasuresTheSelectionOrSaysWhatIsMissing)
{
    writeTree(path("arsip"), {"a.xls=" + QString(1'234'567, 'x')});
    pickRow("lstDir(0)", path("arsip"));
    selectFiles(2);
    click("cmdOpens");
    click("Command11");
    click("Command2");
    // Two files are selected, yet the three clicks make one launch, for the first of them.
    EXPECT_THAT(desktop.launches, ElementsAre(Command{"xdg-open", path("arsip/a.xls")}));
    EXPECT_EQ(text("Filesize"), "1,234,567 bytes");
    EXPECT_EQ(takeMessages().at(0).title, "Properti a.xls");

    click("Command9");
    click("Command10");
    EXPECT_THAT(takeTexts(), ElementsAre("File tidak ditemukan", "Pilih file yang mau dibuka"));

    // The file goes while the window still has it selected, so the buttons must look at the disk
    // again and the old size must be cleared.
    QFile::remove(path("arsip/a.xls"));
    click("Command2");
    click("Command11");
    EXPECT_THAT(takeTexts(), ElementsAre("File tidak ditemukan", "Periksa PATH Folder yang mau dibuka"));
    EXPECT_EQ(text("Filesize"), "");
}

TEST_F(Manager, OnlyARemovableDiskIsHandedOverForCopyingOrFormatting)
{
    EXPECT_FALSE(isEnabled("cmdDiskCopy"));
    // Even a yes starts nothing here: the one launch recorded at the end names the removable
    // device.
    willAnswer(true);
    click("cmdFormat");
    EXPECT_THAT(takeMessages(), ElementsAre(Message{"This drive is NOT a removeable\ndrive! Format this drive?",
                                                    "SHFormatDrive Example", Icon::Error, true}));

    choose("Drive1", usb());
    click("cmdFormat");
    disks().volumes.pop_back(); // Unplugged: its device may be another disk's by now.
    click("cmdDiskCopy");
    EXPECT_THAT(takeTexts(), ElementsAre("Only floppies can\nbe diskcopied!"));
    EXPECT_THAT(desktop.launches,
                ElementsAre(Command{"gnome-disks", "--block-device", "/dev/sdz1", "--format-device"}));
}

TEST_F(Manager, NothingTypedOrPickedLeadsOutOfTheSandbox)
{
    const QTemporaryDir outside;
    // A link inside the tree that points out of it. Neither picking it nor typing the outside path
    // may move the pane from `arsip`.
    ASSERT_TRUE(QFile::link(outside.path(), path("arsip/out")));
    EXPECT_THAT(rows("lstDir(0)"), ElementsAre("arsip", "usb"));
    pickRow("lstDir(0)", path("arsip"));
    pickRow("lstDir(0)", path("arsip/out"));
    enter("cboDrive(0)", outside.path());
    EXPECT_EQ(text("txtFolder(0)"), path("arsip"));

    // Only the last target lies inside the tree. It is resolved from the root, not from the open
    // `arsip`, or it would become `arsip/arsip/c.xls`.
    for (const QString& target : QStringList{"..", outside.path(), "file://" + outside.path(), "arsip/c.xls"})
        enter("txtFile1", target);
    EXPECT_THAT(desktop.launches, ElementsAre(Command{"xdg-open", path("arsip/c.xls")}));

    for (const char* list : {"Drive2", "Drive3", "drvDrive"})
        fill(list, outside.path());
    for (const char* button : {"Command12", "Command1", "cmdDiskSpace"})
        click(button);
    EXPECT_THAT(takeTexts(), ElementsAre("Periksa PATH Folder yang dimaksud", "Folder tidak ditemukan",
                                         "Fungsi gagal dilaksanakan!"));
    choose("drvDrive", usb());
    click("cmdDiskSpace");
    // Free space differs between machines, so only the form is checked: groups of three digits and
    // at least one comma, thus 1,000 bytes or more.
    EXPECT_THAT(text("txtSpaceFree").toStdString(), testing::MatchesRegex("[0-9]{1,3}(,[0-9]{3})+ bytes"));
}

TEST_F(Manager, OffersOnlyTheToolsThatTheDesktopHas)
{
    EXPECT_FALSE(isEnabled("Command5"));
    click("Command7");
    click("cmdSysInfo");
    EXPECT_FALSE(isEnabled("Icon(8)"));
    EXPECT_FALSE(isEnabled("cmdSysInfo"));
    click("Icon(13)");
    choose("cboPanel", "Format a Floppy Disk");
    // Choosing the entry that is already chosen must launch again, hence `gnome-disks` twice
    // below.
    choose("cboPanel", "Format a Floppy Disk");
    EXPECT_THAT(desktop.launches,
                ElementsAre(Command{"yelp"}, Command{"pavucontrol"}, Command{"gnome-disks"}, Command{"gnome-disks"}));
    click("Cancel");
    EXPECT_FALSE(isOpen("ControlPanel"));
}

TEST_F(Manager, ALongJobShowsItsProgressAndCanBeCancelled)
{
    frame::FileProgress progress(frame::FileOperation::Copy, true);
    // The window waits out `patienceMs` before it shows, so the test sleeps just past it.
    QThread::msleep(frame::FileProgress::patienceMs + 10);
    EXPECT_TRUE(progress.proceed("a.xls"));
    tools::settle();
    EXPECT_EQ(text("lblFile"), "a.xls");
    press(Qt::Key_Escape);
    // Escape doesn't interrupt the job: it is the next `proceed` that returns false, and the
    // caller has to stop on that.
    EXPECT_FALSE(progress.proceed("b.xls"));
}

} // namespace
} // namespace sorandi::test
