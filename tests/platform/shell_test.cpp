/*
 * Runs desktop jobs and opens files while a LaunchRecorder, told which programs count as
 * installed, collects the commands in place of a real desktop. The tests then compare the whole
 * list of launches, so a refused job must also leave no command behind.
 */
#include "platform/shell.h"
#include "support/printers.h"

#include <QTemporaryDir>

namespace sorandi {
namespace {

using testing::ElementsAre;

TEST(Shell, AJobGoesToTheFirstInstalledProgramAndIsUnavailableWithoutOne)
{
    const LaunchRecorder desktop({"xfce4-mouse-settings", "systemsettings", "gnome-disks"});

    EXPECT_FALSE(isAvailable(DesktopJob::Help));
    EXPECT_FALSE(startJob(DesktopJob::Help));
    EXPECT_TRUE(isAvailable(DesktopJob::Mouse));
    EXPECT_TRUE(startJob(DesktopJob::Mouse));
    EXPECT_TRUE(startJob(DesktopJob::CopyDisk, "/dev/sdb1"));

    // The mouse job goes to systemsettings although the recorder's list names another mouse
    // program before it: the order of that list does not decide.
    EXPECT_THAT(desktop.launches, ElementsAre(Command{"systemsettings", "kcm_mouse"},
                                              Command{"gnome-disks", "--block-device", "/dev/sdb1"}));
}

TEST(Shell, WhatIsOpenedArrivesAsOneArgumentAndNeverAsAnOption)
{
    const LaunchRecorder desktop({"xdg-open"});
    const QTemporaryDir folder;
    const QString awkward = "--help; $(rm x) #%1.txt";
    ASSERT_TRUE(QFile(folder.filePath(awkward)).open(QIODevice::WriteOnly));

    EXPECT_TRUE(openWithDesktop(awkward, folder.path()));
    EXPECT_TRUE(openWithDesktop("www.example.org", folder.path()));
    EXPECT_FALSE(openWithDesktop(folder.filePath("gone.txt")));
    EXPECT_FALSE(openWithDesktop("", folder.path()));

    EXPECT_THAT(desktop.launches, ElementsAre(Command{"xdg-open", folder.filePath(awkward)},
                                              Command{"xdg-open", "http://www.example.org"}));
}

TEST(Shell, AMissingPathHasNeitherFreeSpaceNorProperties)
{
    const QTemporaryDir folder;
    EXPECT_GT(SisaRuangDisk(folder.path()), 0);
    // -1 keeps a missing path apart from a full disk, which has 0.
    EXPECT_EQ(SisaRuangDisk(folder.filePath("gone")), -1);
    EXPECT_FALSE(TampilkanProperti(folder.filePath("gone")));
}

} // namespace
} // namespace sorandi
