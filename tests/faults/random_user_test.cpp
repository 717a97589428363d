#include "contents.h"
#include "disk_tap.h"
#include "obstacles.h"
#include "random_user.h"

#include "app/windows.h"
#include "common/workbook_writer.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "sample_school/answers.h"
#include "sample_school/sample_school.h"
#include "schema/schema.h"
#include "support/printers.h"

#include <QDir>

#include <sqlite3.h>

// SORANDI_SEED chooses another user, and SORANDI_TRAIL shows all that one does:
//
//     SORANDI_SEED=17 SORANDI_TRAIL=1 build/tests/faults_tests --gtest_filter='RandomUse.*'

namespace sorandi::test {
namespace {

/// Heard from the engine itself, since some windows put words of their own in place of its message.
QStringList refusedStatements;

void noteRefusal(void*, int code, const char* text)
{
    constexpr int mistakes[] = {SQLITE_ERROR, SQLITE_CONSTRAINT, SQLITE_MISMATCH, SQLITE_MISUSE, SQLITE_RANGE};
    // A copy of the file that the full disk of a step stops is told as an error of its statement, and is no mistake.
    const bool diskFull = QString(text).endsWith("database or disk is full");
    if (std::ranges::count(mistakes, code & 0xff) > 0 && !diskFull)
        refusedStatements << text;
}

/// The engine takes a listener only before its first use.
const bool engineIsHeard = sqlite3_config(SQLITE_CONFIG_LOG, noteRefusal, nullptr) == SQLITE_OK;

/// How far a user got. One that stays at the gates finds no fault, and proves nothing.
struct Reach {
    int changedTables = 0;
    int printingWindows = 0;
};

/// A crash fails these tests by itself, and a hang by the time limit that every test has.
class RandomUse : public testing::Test {
protected:
    RandomUse()
    {
        setToday(sample::lastSchoolDay);
        QDir::setCurrent(surroundings.path());
        QDir().mkpath(folder);
    }

    ~RandomUse() override
    {
        QDir::setCurrent(m_formerFolder);
        setToday({});
    }

    Database sampleSchool() const
    {
        Database db = sample::makeSchool(folder, {.studentsInGroup = 3});
        // Whichever test is chosen for an import, its workbook is there, with answers or else with scores.
        for (int count = 0; const QString& KodeTes : db.texts("SELECT KodeTes FROM tesehb ORDER BY rowid")) {
            const planning::PlannedTest test = planning::storedTest(db, KodeTes);
            const std::vector<Student> group = studentsOfGroup(db, test.Kelas, "A");
            if (++count % 4 > 0)
                sample::writeAnswerWorkbook(folder, test, planning::itemsOfTest(db, KodeTes), group);
            else
                writeWorkbook(folder + "/" + KodeTes + ".xls", "NILAI",
                              {{"NOUJIAN", "NILAI1", "NILAI2", "NILAI3"}, {group.front().NoPeserta, 70, 80, 90}});
        }
        return db;
    }

    void useEveryWindow(Database db, int stepsForEachControl, const Reach& least,
                        std::span<const frame::WindowKind> windows = app::allWindows())
    {
        EXPECT_TRUE(engineIsHeard);
        db.execute("PRAGMA synchronous = OFF");
        db.setBusyTimeout({});
        storeDatabasePath(db.path());
        refusedStatements.clear();
        const Contents before(db);

        const QString seed =
            testing::UnitTest::GetInstance()->current_test_info()->name() + qEnvironmentVariable("SORANDI_SEED");
        m_user.emplace(seed, db, [this](const QString& what) { fail(what); });
        for (const frame::WindowKind& kind : windows)
            visit(kind.name, stepsForEachControl);
        for (const std::span<const app::DialogKind> list : {app::dialogs(), app::editionDialogs()})
            for (const app::DialogKind& kind : list)
                for (int times = 0; times < 3; ++times)
                    visit(kind);
        EXPECT_GE(m_user->printingWindows(), least.printingWindows);
        m_user.reset();

        EXPECT_THAT(QDir(surroundings.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                    testing::ElementsAre("sekolah"));
        EXPECT_EQ(db.scalar("PRAGMA integrity_check"), "ok");
        EXPECT_GE(Contents(db).tablesChangedSince(before).size(), least.changedTables);
    }

    /// Where a path leads that the user types without a folder or with "..". Nothing may appear there.
    const QTemporaryDir surroundings;
    const QString folder = surroundings.filePath("sekolah");
    /// How often a step meets a locked file, and how often a full disk.
    double chanceOfObstacle = 0;

private:
    void fail(const QString& what) const { ADD_FAILURE() << qPrintable(what + "\nafter:\n" + m_user->trail()); }

    void step(const Action& act)
    {
        std::optional<FileLock> lock;
        std::optional<DiskTap> tap;
        if (m_user->dice().chance(chanceOfObstacle))
            lock.emplace(m_user->mainWindow().context().db.path());
        else if (m_user->dice().chance(chanceOfObstacle))
            tap.emplace().freeBytes = 0;
        act();
        m_user->takeDocuments();
        if (m_user->takeMessages().empty() && tap && tap->ranFull)
            fail("the disk was full, and the user was not told");
        for (const QString& text : std::exchange(refusedStatements, {}))
            fail(text);
    }

    void visit(const QString& window, int stepsForEachControl)
    {
        m_user->rereadDatabase();
        m_user->comeTo(window);
        for (qsizetype steps = stepsForEachControl * m_user->controlsInFront(); steps > 0; --steps) {
            const bool strays = m_user->dice().chance(0.01);
            if (strays)
                stray();
            if (strays || !m_user->isOpen(window) || m_user->dice().chance(0.02))
                step([&] { m_user->comeTo(window); });
            step([&] { m_user->act(); });
        }
        step([&] { m_user->closeAllBut(window); }); // It stays through the next visit, while its rows grow stale.
    }

    /// To another window, leaving the first in whatever state it is in.
    void stray()
    {
        step([&] { m_user->chooseAnyMenuItem(); });
        for (int count = 0; count < 10; ++count)
            step([&] { m_user->act(); });
    }

    void visit(const app::DialogKind& kind)
    {
        step([&] { runAction(nullptr, [&] { kind.make(m_user->mainWindow().context())->showModal(); }); });
    }

    const QString m_formerFolder = QDir::currentPath();
    std::optional<RandomUser> m_user;
};

TEST_F(RandomUse, OfANewDatabase)
{
    useEveryWindow(createSchoolDatabase(folder + "/penilaian.mdb", PasswordDatabase()), 5,
                   {.changedTables = 4, .printingWindows = 2});
}

TEST_F(RandomUse, OfTheSampleSchool)
{
    useEveryWindow(sampleSchool(), 7, {.changedTables = 20, .printingWindows = 12});
}

TEST_F(RandomUse, OfAFileThatIsOftenLockedOrFull)
{
    chanceOfObstacle = 0.1;
    // Every obstacle costs a wait for the lock, so the live windows alone take this walk; the earlier editions take the
    // walks of the other files.
    useEveryWindow(sampleSchool(), 4, {.changedTables = 15, .printingWindows = 8}, app::childWindows());
}

} // namespace
} // namespace sorandi::test
