/*
 * Runs an action once to count its changes to the files, then repeats it in child processes that
 * kill themselves after a chosen change, and compares what is left with the state before and
 * after. Each run starts from a fresh copy of the fixture's database, which itself stays as the
 * test prepared it. Actions inside a database go through expectWholeOrNothing, and those that
 * write a whole file through expectOldOrNewFileWhole.
 */
#include "child_process.h"
#include "contents.h"
#include "disk_tap.h"

#include "common/workbook_writer.h"
#include "editions/utilities/database_care.h"
#include "results/subject_report/subject_report.h"
#include "sample_school/dice.h"
#include "scoring/import.h"
#include "students/coding/coding.h"
#include "students/personal/students.h"
#include "support/new_database.h"
#include "support/school_builder.h"

#include <csignal>

namespace sorandi::test {
namespace {

using testing::IsEmpty;
using testing::Not;

using Work = std::function<void(Database&)>;

/// Only what has reached the disk outlives a process, so the moments at which it can die are counted in changes to
/// its files. That makes every kill repeatable, and puts nearly all of them in the middle of a write.
class KilledProcess : public NewDatabaseTest {
protected:
    // A least number: an action with more journal deletions than this is killed at each of them.
    static constexpr std::size_t killsForEachAction = 25;
    /// Each run of a file's maintenance writes the whole file and waits for the disk to hold it.
    static constexpr std::size_t killsForEachFile = 8;

    KilledProcess()
    {
        db.transaction([&] {
            school.nameSchool();
            for (int count = 0; count < 12; ++count)
                group.push_back(school.addStudent());
            physics = school.addDuty();
            school.analyse(physics);
            KodeTes = school.planTest(physics, {.itemsPerIndicator = 4});
        });
    }

    // The work must be a single transaction. With two, a kill between them would leave a state
    // that is neither the one before nor the one after. It must also make the same changes on
    // every run, since the moments are counted on the first.
    void expectWholeOrNothing(const Work& work)
    {
        const Contents before(db);
        const std::vector<DiskTap::Change> changes = changesMadeBy(work);
        // Read before the loop, whose first run replaces the copy.
        const Contents after = contentsOfCopy();
        // Work that changes nothing would pass every kill below, as before and after would be the
        // same.
        ASSERT_THAT(after.tablesChangedSince(before), Not(IsEmpty()));

        // With 30 changes, a kill after the 30th must show the new state, and one after the 29th
        // the old.
        for (const std::size_t moment : momentsAmong(changes)) {
            SCOPED_TRACE(testing::Message() << "killed after change " << moment << " of " << changes.size());
            // A child that finished its work before the chosen change returns 0 here and fails the
            // test.
            ASSERT_EQ(killAfter(moment, work), SIGKILL);
            // The action counts with its last change, and not before.
            ASSERT_THAT(contentsOfCopy().tablesChangedSince(moment == changes.size() ? after : before), IsEmpty());
        }
    }

    /// For work on a whole file, which is given the path of a fresh copy: after a kill at any moment, the file at
    /// `result`, where there is one, and the copy itself open under the key and hold what the database held.
    void expectOldOrNewFileWhole(const std::function<void(const QString& copy)>& work, const QString& result)
    {
        const Contents before(db);
        std::size_t changes = 0;
        {
            // The database is closed again at once; only the file is wanted, for the work opens it
            // by its path.
            openFreshCopy();
            // Takes away the result of an earlier run, so that a file found there is this run's.
            // Where the result is the copy itself, removing it would leave the work without its
            // input.
            if (result != m_copy)
                QFile::remove(result);
            DiskTap tap;
            tap.changed = [&](DiskTap::Change) { ++changes; };
            work(m_copy);
        }
        ASSERT_GT(changes, 0);
        // The run that nobody kills must give a whole file as well, or the kills would prove
        // nothing.
        expectWhole(result, before);

        // The last change is tried for certain, and random moments make up the rest. The same
        // moment may come up twice.
        std::vector<std::size_t> moments = {changes};
        for (sample::Dice dice("kill a file"); moments.size() < killsForEachFile;)
            moments.push_back(dice.between(1, static_cast<int>(changes)));
        for (const std::size_t moment : moments) {
            SCOPED_TRACE(testing::Message() << "killed after change " << moment << " of " << changes);
            openFreshCopy();
            if (result != m_copy)
                QFile::remove(result);
            // The child counts down in its own memory, so the parent's numbers stay as they are.
            // The tap is set before the work starts, so the changes are counted from the same
            // point as in the first run.
            ChildProcess child([&, changesLeft = moment]() mutable {
                DiskTap tap;
                tap.changed = [&](DiskTap::Change) {
                    if (--changesLeft == 0)
                        raise(SIGKILL);
                };
                work(m_copy);
            });
            child.waitForSignal();
            // A kill before the result has appeared leaves no file there, which is allowed. The
            // copy must be whole in either case.
            if (QFile::exists(result))
                expectWhole(result, before);
            expectWhole(m_copy, before);
        }
    }

    // Opening with the key is part of the check. The rows are compared as well, since a file can
    // be sound and still lack some of them.
    static void expectWhole(const QString& file, const Contents& expected)
    {
        Database opened = Database::open(file, "test");
        EXPECT_EQ(opened.scalar("PRAGMA integrity_check"), "ok");
        EXPECT_THAT(Contents(opened).tablesChangedSince(expected), IsEmpty());
    }

    QString copyPath() const { return m_copy; }

    SchoolBuilder school{db};
    std::vector<Student> group;
    Duty physics;
    QString KodeTes;

private:
    /// The end of every transaction, and random moments for the rest.
    static std::vector<std::size_t> momentsAmong(const std::vector<DiskTap::Change>& changes)
    {
        // Moments count from 1, so the change at index 0 is moment 1 and the last moment equals
        // the number of changes.
        std::vector<std::size_t> moments;
        for (std::size_t moment = 1; moment <= changes.size(); ++moment)
            if (changes[moment - 1] == DiskTap::Change::Deletion)
                moments.push_back(moment);
        for (sample::Dice dice("kill"); moments.size() < killsForEachAction;)
            moments.push_back(dice.between(1, static_cast<int>(changes.size())));
        return moments;
    }

    // Leaves the copy as if no earlier run had been. QFile::copy does not overwrite, so the old
    // file has to go first. A journal left by a killed run must go too, or the engine could roll
    // its old pages back into the new copy.
    Database openFreshCopy() const
    {
        QFile::remove(m_copy);
        QFile::remove(m_copy + "-journal");
        QFile::copy(db.path(), m_copy);
        return Database::open(m_copy, "test");
    }

    /// As the next start of the program finds it.
    Contents contentsOfCopy() const
    {
        // If the kill left a journal, the engine rolls the unfinished transaction back when it
        // first reads the file. What is compared is therefore the state after that recovery.
        Database copy = Database::open(m_copy, "test");
        EXPECT_EQ(copy.scalar("PRAGMA integrity_check"), "ok");
        return Contents(copy);
    }

    std::vector<DiskTap::Change> changesMadeBy(const Work& work) const
    {
        Database copy = openFreshCopy();
        std::vector<DiskTap::Change> changes;
        // Made after the database is open and destroyed before it closes, so that only the work's
        // own changes are counted. killAfter keeps the same order; otherwise its moments would be
        // shifted against these.
        DiskTap tap;
        tap.changed = [&](DiskTap::Change change) { changes.push_back(change); };
        work(copy);
        return changes;
    }

    int killAfter(std::size_t changesLeft, const Work& work) const
    {
        ChildProcess child([&] {
            Database copy = openFreshCopy();
            DiskTap tap;
            tap.changed = [&](DiskTap::Change) {
                // Reaches 0 just after the chosen change has been made: with 3 left at the start,
                // the third change is in the file and a fourth never begins.
                if (--changesLeft == 0)
                    raise(SIGKILL);
            };
            work(copy);
        });
        return child.waitForSignal();
    }

    const QString m_copy = folder.filePath("copy.mdb");
};

TEST_F(KilledProcess, ANewStudentIsInEveryTableOrInNone)
{
    const Assignments person = {{"NIS", "77"},
                                {"Kelas", "10"},
                                {"Pararel", "A"},
                                {"Namalengkap", "SITI"},
                                {"Namapanggilan", "SITI"},
                                {"kelamin", "Perempuan"},
                                {"Agama", "Islam"},
                                {"WN", "WNI"},
                                {"Anakke", 1},
                                {"jumkandung", 1},
                                {"jumtiri", 0},
                                {"jumangkat", 0}};
    expectWholeOrNothing([&](Database& copy) { std::ignore = students::addStudent(copy, person); });
}

TEST_F(KilledProcess, AGroupIsCodedWholeOrNotAtAll)
{
    school.addStudent({.Namalengkap = "ABDUL", .coded = false}); // Comes first by name, so every number changes.
    expectWholeOrNothing([](Database& copy) { std::ignore = students::codeGroup(copy, "10", "A"); });
}

TEST_F(KilledProcess, AnImportIsScoredAndUsedUpOrStillWaits)
{
    SheetRows rows = {{"NOUJIAN", "JAWABAN"}};
    for (const Student& student : group)
        rows.push_back({student.NoPeserta, "AABA"});
    writeWorkbook(folder.filePath(KodeTes + ".xls"), "SCAN", rows);
    // Staging is done in the fixture's database, before any copy is made. Every run thus finds the
    // same waiting rows, and only their scoring is interrupted.
    scoring::importWorkbook(db, folder.path(), KodeTes, scoring::Sheet::Answers);

    expectWholeOrNothing([&](Database& copy) {
        scoring::scoreStagedRows(copy, KodeTes, scoring::Attempt::Remedial, {2006, 9, 11});
    });
}

TEST_F(KilledProcess, MarksReachEveryLedgerOrNone)
{
    // Every student needs a score first, as the marks to be posted are worked out from these.
    for (const Student& student : group)
        school.score(KodeTes, student, {75});
    const results::Selection selection = {.subject = physics.subject,
                                          .NamaMP = physics.NamaMP,
                                          .Ekstensi = physics.Ekstensi,
                                          .schoolClass = findClass("10").value(),
                                          .Pararel = "A",
                                          .semester = Semester::First,
                                          .type = TestType::Concept,
                                          .Aspek = db.scalar("SELECT Aspek FROM tesehb").text(),
                                          .SK = "SK 1",
                                          .KD = "KD 1"};
    // Worked out once and outside the work that is killed, so the kills fall in the posting alone.
    // The same report fits each copy, because they all hold what this database holds.
    const results::SubjectReport report = workOutSubjectReport(db, planSubjectReport(db, selection));

    expectWholeOrNothing([&](Database& copy) { postSubjectReport(copy, report); });
}

TEST_F(KilledProcess, ACleaningFillsEveryEmptyValueOrNone)
{
    // Relies on the fixture's rows having some empty values; without them the check that the work
    // changes something would fail.
    expectWholeOrNothing([](Database& copy) { editions::cleanDatabase(copy); });
}

TEST_F(KilledProcess, ACompactedFileAppearsWholeOrNotAtAll)
{
    // Lies beside the copy under a name of its own, so after a kill the file may be absent, while
    // the copy must still be whole.
    const QString target = folder.filePath("kompak.mdb");
    expectOldOrNewFileWhole([&](const QString& copy) { editions::compactDatabase(copy, "test", target); }, target);
}

TEST_F(KilledProcess, ARepairedFileIsTheOldOneOrTheNewOneWhole)
{
    Database other = Database::open(db.path(), "test"); // Stands for the program's own, which is another file here.
    // The result is the copy's own path, so it is never removed between making the copy and the
    // repair. Whether the old or the new file is found there, it must hold the same rows.
    expectOldOrNewFileWhole([&](const QString& copy) { editions::repairDatabase(copy, "test", other); },
                            copyPath());
}

} // namespace
} // namespace sorandi::test
