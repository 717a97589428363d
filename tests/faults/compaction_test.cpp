#include "child_process.h"
#include "contents.h"
#include "disk_tap.h"

#include "editions/utilities/database_care.h"
#include "schema/schema.h"
#include "support/new_database.h"
#include "support/school_builder.h"

#include <QDir>
#include <QRegularExpression>

#include <csignal>

namespace sorandi::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// A compaction that is stopped or whose new file comes out damaged, of a copy of a small school.
class Compaction : public NewDatabaseTest {
protected:
    Compaction()
    {
        SchoolBuilder school{db};
        school.nameSchool();
        for (int count = 0; count < 12; ++count)
            school.addStudent();
        QFile::copy(db.path(), source);
    }

    void compact() const { editions::compactDatabase(source, "test", target); }

    /// How many changes to its files a whole compaction makes; the new file is removed again.
    std::size_t changesOfACompaction() const
    {
        std::size_t changes = 0;
        {
            DiskTap tap;
            tap.changed = [&](DiskTap::Change) { ++changes; };
            compact();
        }
        QFile::remove(target);
        return changes;
    }

    /// The hidden drafts of a compaction into the target, and their journals.
    QStringList drafts() const
    {
        return QDir(folder.path())
            .entryList(QDir::Files | QDir::Hidden)
            .filter(QRegularExpression(R"(^\.kompak\.mdb\.[0-9a-f]{32}(-journal)?$)"));
    }

    const QString source = folder.filePath("sumber.mdb");
    const QString target = folder.filePath("kompak.mdb");
};

TEST_F(Compaction, TheNextOneIntoTheSameFileClearsTheDraftThatAKilledOneLeft)
{
    const std::size_t changes = changesOfACompaction();
    ASSERT_GT(changes, 4u);
    {
        ChildProcess child([&] {
            DiskTap tap;
            tap.changed = [&, changesLeft = changes / 2](DiskTap::Change) mutable {
                if (--changesLeft == 0)
                    raise(SIGKILL);
            };
            compact();
        });
        ASSERT_EQ(child.waitForSignal(), SIGKILL);
    }
    ASSERT_THAT(drafts(), Not(IsEmpty())); // Half a database, hidden beside the target.
    EXPECT_FALSE(QFile::exists(target));

    compact();
    EXPECT_THAT(drafts(), IsEmpty());
    Database compacted = Database::open(target, "test");
    EXPECT_EQ(compacted.scalar("PRAGMA integrity_check").text(), "ok");
    EXPECT_THAT(Contents(compacted).tablesChangedSince(Contents(db)), IsEmpty());
}

TEST_F(Compaction, ANewFileThatFailsItsCheckIsSaidToBeADamagedFileAndRemoved)
{
    const std::size_t changes = changesOfACompaction();
    // Once the new file is whole, one of its pages is spoilt on the disk, and kept aside to be checked here.
    const QString spoilt = folder.filePath("rusak.mdb");
    std::size_t changesLeft = changes;
    try {
        DiskTap tap;
        tap.changed = [&](DiskTap::Change) {
            if (--changesLeft != 0)
                return;
            const QStringList found = drafts().filter(QRegularExpression("[0-9a-f]$"));
            ASSERT_THAT(found, SizeIs(1));
            QFile draft(QDir(folder.path()).filePath(found[0]));
            ASSERT_TRUE(draft.open(QIODevice::ReadWrite) && draft.seek(4096 + 200));
            draft.write(QByteArray(16, '\x55'));
            draft.close();
            QFile::copy(draft.fileName(), spoilt);
        };
        compact();
        ADD_FAILURE() << "the damaged file was taken";
    } catch (const Failure& failure) {
        Database damaged = Database::open(spoilt, "test");
        const QString verdict = damaged.scalar("PRAGMA integrity_check").text();
        ASSERT_NE(verdict, "ok");
        EXPECT_EQ(failure.description(), "File database rusak. (" + verdict + ")");
    }
    EXPECT_EQ(changesLeft, 0u);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_THAT(drafts(), IsEmpty());
}

TEST_F(Compaction, ADiskThatFillsUpIsToldInTheEnginesWordsAndLeavesNoDraft)
{
    try {
        DiskTap tap;
        tap.freeBytes = 4096; // Less than the source's first pages: the export cannot finish.
        compact();
        ADD_FAILURE() << "compacted onto a full disk";
    } catch (const Failure& failure) {
        // A full disk is no damaged file: only a damaged page is put in the words of one.
        EXPECT_EQ(failure.description(), "database or disk is full");
    }
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_THAT(drafts(), IsEmpty());
}

/// The new file's count of changes to its tables starts afresh, at the count of the tables and indexes it holds,
/// which is the count at which a new school's file was stamped as lacking nothing. A stamp taken over from the source
/// would vouch for the new file there, whatever the source has lost since.
TEST_F(Compaction, TheNewFileOfASourceThatLostAColumnAfterItsStampGetsTheColumnBackAtItsStart)
{
    {
        // A column dropped as other tools drop one: the table is made anew without it, with its index, under its
        // name, and the file keeps as many tables and indexes as it had.
        Database file = Database::open(source, "test");
        const QString definition = file.scalar("SELECT sql FROM sqlite_master WHERE name = 'KFIS'").text();
        const QStringList indexes = file.texts("SELECT sql FROM sqlite_master WHERE type = 'index' AND "
                                               "tbl_name = 'KFIS' AND sql IS NOT NULL");
        file.transaction([&] {
            file.execute("ALTER TABLE KFIS RENAME TO KFIS_lama");
            file.execute(QString(definition).remove(QRegularExpression(", `TND` [^,)]*")));
            file.execute("DROP TABLE KFIS_lama");
            for (const QString& index : indexes)
                file.execute(index);
        });
        ASSERT_FALSE(file.columns("KFIS").contains("TND"));
    }
    compact();
    Database compacted = Database::open(target, "test");
    EXPECT_EQ(completeSchoolDatabase(compacted), 1);
    EXPECT_TRUE(compacted.columns("KFIS").contains("TND"));
    EXPECT_EQ(completeSchoolDatabase(compacted), 0);
}

} // namespace
} // namespace sorandi::test
