/*
 * Runs copy, move and delete jobs on small trees of real files and compares the whole tree before
 * and after. A tree is a list of entries such as "a/n.xls=new", a path and its content, which Disk
 * writes out and reads back. Disk also turns the relative paths of a job into full ones before it
 * calls runFileJob. The tests cover what the options change, which jobs must fail without a trace,
 * what questions and cancelling do, and how links are treated.
 */
#include "frame/manager/file_operations.h"
#include "platform/disks.h"
#include "support/file_tree.h"
#include "support/printers.h"

#include <QTemporaryDir>

#include <sys/stat.h>

namespace sorandi::test {
namespace {

using frame::FileJob;
using enum frame::FileOperation;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

/// A folder of files in which jobs are run, their paths given relative to it.
class Disk {
public:
    explicit Disk(const QStringList& files) { writeTree(sandbox.folder(), files); }

    QString path(const QString& name) const { return sandbox.folder() + '/' + name; }
    QStringList files() const { return readTree(sandbox.folder()); }

    bool run(FileJob job) const
    {
        for (QString& source : job.sources)
            source = path(source);
        job.destination = path(job.destination);
        // Set for every job, so one that would delete, move or replace school/db meets the open
        // database. In some tests no such file exists.
        job.fileInUse = path("school/db");
        return frame::runFileJob(job);
    }

    // Must stay declared before the sandbox, which is built from its path and has to be destroyed
    // first.
    QTemporaryDir folder;
    DiskSandbox sandbox{folder.path()};
};

TEST(FileJobs, LeaveTheFilesAsTheOptionsSay)
{
    const QStringList before = {"a/n.xls=new", "a/sub/m=m", "b/n.xls=old", "b/n (2).xls=two", "b/sub/k=k"};
    const struct {
        const char* what;
        FileJob job;
        // Entries that must be missing afterwards. A replaced file is listed here with its old
        // content, and under added with the new.
        QStringList gone;
        QStringList added;
    } cases[] = {
        {"a copy replaces", {Copy, {"a/n.xls"}, "b"}, {"b/n.xls=old"}, {"b/n.xls=new"}},
        {"what is replaced can be restored",
         {.operation = Move, .sources = {"a/n.xls"}, .destination = "b", .allowUndo = true},
         {"a/n.xls=new", "b/n.xls=old"},
         {"b/n.xls=new", ".trash/n.xls=old"}},
        {"the first free number",
         {.operation = Copy, .sources = {"a/n.xls", "a/sub"}, .destination = "b", .renameOnCollision = true},
         {},
         {"b/n (3).xls=new", "b/sub (2)/m=m"}},
        {"a whole folder", {Copy, {"a"}, "b"}, {}, {"b/a/n.xls=new", "b/a/sub/m=m"}},
        {"folders merge", {Move, {"a/sub"}, "b"}, {"a/sub/m=m"}, {"b/sub/m=m"}},
        {"a missing destination is made", {Move, {"a/sub"}, "c/d"}, {"a/sub/m=m"}, {"c/d/sub/m=m"}},
        {"deleted for good", {Delete, {"a"}}, {"a/n.xls=new", "a/sub/m=m"}, {}},
        {"into the trash",
         {.operation = Delete, .sources = {"a/sub"}, .allowUndo = true},
         {"a/sub/m=m"},
         {".trash/sub/m=m"}},
    };
    for (const auto& [what, job, gone, added] : cases) {
        SCOPED_TRACE(what);
        // Each case starts from a fresh tree, so none depends on what another left.
        const Disk disk(before);
        // For the first case "b/n.xls=new" is added and "b/n.xls=old" taken out, while
        // "a/n.xls=new" stays because a copy keeps its source. With free numbers, n.xls and n
        // (2).xls are taken in b, so the copy becomes n (3).xls.
        QStringList expected = before + added;
        expected.removeIf([&gone = gone](const QString& file) { return gone.contains(file); });
        EXPECT_TRUE(disk.run(job));
        EXPECT_THAT(disk.files(), UnorderedElementsAreArray(expected));
    }
}

TEST(FileJobs, ThatWouldLoseDataFailAndChangeNothing)
{
    const struct {
        const char* what;
        FileJob job;
    } cases[] = {
        {"a folder into itself", {Copy, {"a"}, "a"}},
        {"a folder below itself", {Move, {"a"}, "a/a"}},
        {"below itself by way of a link", {Copy, {"a"}, "shortcut"}},
        {"a folder onto the one that holds it", {Move, {"a/a"}, "."}},
        {"a file onto itself", {Move, {"a/db"}, "a"}},
        {"a file onto a folder", {Move, {"b/a"}, "a"}},
        {"one of the sources is gone", {Delete, {"a/db", "a/gone"}}},
        {"deleting the open database", {Delete, {"a/db", "school/db"}}},
        {"moving its folder", {Move, {"school"}, "b"}},
        {"replacing it", {Copy, {"a/db"}, "school"}},
        {"a folder in which a disk is mounted", {Delete, {"media"}}},
        {"the trash cannot take it", {.operation = Delete, .sources = {"a/db"}, .allowUndo = true}},
        {"a pipe", {Copy, {"b/pipe"}, "a"}},
    };
    for (const auto& [what, job] : cases) {
        SCOPED_TRACE(what);
        // The tree holds an obstacle for each case: b/a is a file where a is a folder, and .trash
        // is a file, so nothing can be moved into it. Where a/db is listed before a source that
        // fails, it must survive too, so the sources have to be checked before the first is
        // deleted.
        Disk disk({"a/db=other", "a/a/x=x", "b/a=file", "school/db=marks", "media/usb/y=y", ".trash=no folder"});
        // Marks an ordinary folder as the root of a mounted disk, so no real mount is needed.
        disk.sandbox.volumes.push_back({.root = disk.path("media/usb")});
        ASSERT_TRUE(QFile::link(disk.path("a/a"), disk.path("shortcut")));
        ASSERT_EQ(mkfifo(qPrintable(disk.path("b/pipe")), 0600), 0);
        // Read only after the link and the pipe are made, so that both readings see the same tree.
        const QStringList before = disk.files();
        EXPECT_FALSE(disk.run(job));
        EXPECT_EQ(disk.files(), before);
    }
}

TEST(FileJobs, WhatTheUserDeclinesStaysAtBothEnds)
{
    const Disk disk({"a/f/1=new", "a/f/2=new", "b/f/1=old", "b/f/2=old"});
    QList<bool> answers = {true, false, true, false}; // Merge; keep 1; replace 2; make no folder.
    // Each question uses up one answer. The two jobs may ask four in all, as takeFirst must not be
    // called on an empty list.
    const auto ask = [&](const QString&) { return answers.takeFirst(); };

    // Declining is no failure: both jobs return true, although file 1 stays where it was and c is
    // never made.
    EXPECT_TRUE(
        disk.run({.operation = Move, .sources = {"a/f"}, .destination = "b", .confirmOperations = true, .ask = ask}));
    EXPECT_TRUE(disk.run(
        {.operation = Move, .sources = {"a/f"}, .destination = "c", .confirmCreateDirectory = true, .ask = ask}));

    EXPECT_THAT(disk.files(), ElementsAre("a/f/1=new", "b/f/1=old", "b/f/2=new"));
}

TEST(FileJobs, CancellingInTheMiddleOfAFileLeavesNoTrace)
{
    // The file is large enough for progress to be reported at least three times before it is done.
    const Disk disk({"a/big=" + QString(3'000'000, 'x'), "b/big=old"});
    const QStringList before = disk.files();
    int reports = 0;

    // The first two reports return true and the third false, which stops the job partway. By then
    // b/big must not have lost its old content.
    EXPECT_FALSE(disk.run(
        {.operation = Move, .sources = {"a/big"}, .destination = "b", .proceed = [&](auto) { return ++reports < 3; }}));
    // Compared inside EXPECT_TRUE, since a failing EXPECT_EQ would print the three million
    // characters.
    EXPECT_TRUE(disk.files() == before);

    // The same move now runs to its end, so the cancelled one left nothing in its way.
    EXPECT_TRUE(disk.run({Move, {"a/big"}, "b"}));
    EXPECT_EQ(QFileInfo(disk.path("b/big")).size(), 3'000'000);
}

TEST(FileJobs, NeverFollowALinkAndNeverLeaveTheSandbox)
{
    const QTemporaryDir outside;
    writeTree(outside.path(), {"keep=kept"});
    const Disk disk({"a/keep=new", "b/x=x"});
    // One link leads to a folder outside and the other to a file there, so both kinds are met as
    // source and as target.
    ASSERT_TRUE(QFile::link(outside.path(), disk.path("a/out")));
    ASSERT_TRUE(QFile::link(outside.filePath("keep"), disk.path("b/keep")));

    EXPECT_FALSE(disk.run({Copy, {"a/keep"}, "a/out"}));
    EXPECT_FALSE(disk.run({Delete, {"a/out/keep"}}));
    // The link b/keep is itself replaced. Writing through it would turn the outside file into
    // "new", which the last check would notice.
    EXPECT_TRUE(disk.run({Copy, {"a/keep"}, "b"}));
    EXPECT_TRUE(disk.run({Copy, {"a"}, "b"}));
    EXPECT_TRUE(QFileInfo(disk.path("b/a/out")).isSymLink());
    // Deleting the folder must remove the link a/out and not what it points to.
    EXPECT_TRUE(disk.run({Delete, {"a"}}));

    EXPECT_THAT(readTree(outside.path()), ElementsAre("keep=kept"));
}

} // namespace
} // namespace sorandi::test
