/*
 * Checks how a family entry gathers picked children and then writes the father, the mother, the
 * children's links and the counts of children in one save. For a new pair, link() leaves the
 * database alone and save() gives out the codes; for a stored pair, link() writes the child's row
 * at once. The later tests turn to failure and competition: a save that cannot finish must leave
 * nothing behind, and saves from a second connection or a second program must not share a code.
 */
#include "students/parents/family_entry.h"

#include "platform/settings.h"
#include "schema/schema.h"
#include "support/window_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace sorandi::test {
namespace {

using namespace std::chrono_literals;
using students::FamilyEntry;
using students::Kinship;

const Assignments ahmad = {{"Nama", "AHMAD"}};
const Assignments aminah = {{"Nama", "AMINAH"}};

class Family : public WindowTest {
protected:
    // The letters a to d stand in the four link columns, so a result such as "a|b|c|OT00000005"
    // shows which columns a save has overwritten.
    QString addChild(const char* Status)
    {
        return school
            .addStudent({.more = {{"Status", Status}, {"IDOrtu", "a"}, {"Ayah", "b"}, {"Ibu", "c"}, {"Wali", "d"}}})
            .NIS;
    }

    QString linksOf(const QString& NIS)
    {
        // Needs a stored NIS, since front() must not be called on an empty list.
        return table("SELECT IDOrtu, Ayah, Ibu, Wali FROM dataprisiswa WHERE NIS = ?", {NIS}).front();
    }

    /// The father's role and count, and the mother's count.
    QString rolesOf(const QString& KTP)
    {
        // The inner join gives no row for a father without a mother row, so this may be asked only
        // for a complete pair.
        return table("SELECT TND, o.Ampu, i.Ampu FROM dataortu o JOIN dataibu i ON KTPAyah = o.KTP WHERE o.KTP = ?",
                     {KTP})
            .front();
    }

    FamilyEntry entry = FamilyEntry::newPair("PC-TU\\1234");
};

TEST_F(Family, KinshipAndStatusDecideTheLinksAndTheRole)
{
    db.insert("dataibu", {{"KTP", "IB00000009"}}); // The two series are independent.
    // links reads IDOrtu|Ayah|Ibu|Wali. A father or mother pick sets the first three, and also
    // Wali when the child's Status is "Asuh"; otherwise "d" stays and both counts are 0. A
    // guardian pick sets Wali alone, and with an empty Status it is accepted but links nothing.
    const struct {
        Kinship kinship;
        const char* Status;
        const char* links;
        const char* roles;
    } cases[] = {
        {Kinship::Father, "Asuh", "OT00000001|OT00000001|IB00000010|OT00000001", "PA|1|1"},
        {Kinship::Father, "Wali", "OT00000002|OT00000002|IB00000011|d", "PA|0|0"},
        {Kinship::Mother, "Asuh", "OT00000003|OT00000003|IB00000012|IB00000012", "IA|1|1"},
        {Kinship::Mother, "Wali", "OT00000004|OT00000004|IB00000013|d", "NULL|0|0"},
        {Kinship::Guardian, "Wali", "a|b|c|OT00000005", "WL|1|1"},
        {Kinship::Guardian, "", "a|b|c|d", "NULL|0|0"},
    };
    for (const auto& [kinship, Status, links, roles] : cases) {
        const QString child = addChild(Status);
        // A fresh pair for each case draws new codes, which is why the expected numbers rise from
        // one case to the next.
        entry = FamilyEntry::newPair("PC-TU\\1234");
        ASSERT_TRUE(entry.link(db, child, kinship));
        // Checked before the save: picks for a new pair are only remembered, as its codes do not
        // exist yet.
        EXPECT_EQ(linksOf(child), "a|b|c|d");
        EXPECT_EQ(rolesOf(entry.save(db, ahmad, aminah).father), roles);
        EXPECT_EQ(linksOf(child), links);
    }
}

TEST_F(Family, EveryAcceptedPickIsLinkedAndTheLastOneGivesTheRole)
{
    const QString atHome = addChild("Asuh"), fostered = addChild("Wali"), away = addChild("Wali");
    const QString refused = addChild("Asuh");
    // A child whose Status is "Asuh" cannot get a guardian. The refused pick does not count, so
    // there is still nothing to save.
    EXPECT_FALSE(entry.link(db, refused, Kinship::Guardian));
    EXPECT_FALSE(entry.canBeSaved());

    // The same child is picked twice and the later pick decides Wali, which therefore ends as the
    // mother's code.
    ASSERT_TRUE(entry.link(db, atHome, Kinship::Father) && entry.link(db, atHome, Kinship::Mother));
    ASSERT_TRUE(entry.link(db, fostered, Kinship::Guardian) && entry.link(db, away, Kinship::Father));
    // This refusal comes after the last accepted pick, Father, and must not change the role "PA"
    // that it gave.
    EXPECT_FALSE(entry.link(db, refused, Kinship::Guardian));
    entry.save(db, ahmad, aminah);

    EXPECT_EQ(linksOf(atHome), "OT00000001|OT00000001|IB00000001|IB00000001");
    EXPECT_EQ(linksOf(fostered), "a|b|c|OT00000001");
    EXPECT_EQ(linksOf(away), "OT00000001|OT00000001|IB00000001|d");
    EXPECT_EQ(linksOf(refused), "a|b|c|d");
    EXPECT_EQ(rolesOf("OT00000001"), "PA|1|2"); // He counts the one at home; she counts the fostered one too.

    entry = FamilyEntry::storedPair(db, "OT00000001");
    ASSERT_TRUE(entry.link(db, away, Kinship::Father));
    entry.save(db, ahmad, aminah);
    EXPECT_EQ(rolesOf("OT00000001"), "PA|1|2"); // Saving again lowers nothing.
}

TEST_F(Family, AFatherWithoutAMotherRowLinksNobodyAsMother)
{
    db.insert("dataortu", {{"KTP", "OT00000001"}});
    // A student with an empty Wali. If the missing mother's code were compared as an empty string,
    // this row would match and Ampu() below would not be 0.
    school.addStudent({.more = {{"Wali", ""}}});
    const QString child = addChild("Asuh");
    entry = FamilyEntry::storedPair(db, "OT00000001");
    ASSERT_TRUE(entry.link(db, child, Kinship::Mother));

    EXPECT_EQ(linksOf(child), "OT00000001|OT00000001|-|-"); // Stored at once.
    EXPECT_EQ(entry.Ampu(), 0);
    entry.save(db, ahmad, aminah);
    EXPECT_THAT(table("SELECT * FROM dataibu"), IsEmpty());
}

TEST_F(Family, ASaveThatFailsLeavesNoTrace)
{
    const QString child = addChild("Asuh");
    ASSERT_TRUE(entry.link(db, child, Kinship::Father));
    // The series is used up; a foreign key sorts last, so that the next code is a taken one at every attempt.
    for (const QStringList& stored : {QStringList{"OT09999999"}, QStringList{"OT00000001", "ZZ"}}) {
        db.execute("DELETE FROM dataortu");
        for (const QString& KTP : stored)
            db.insert("dataortu", {{"KTP", KTP}});
        EXPECT_THROW(entry.save(db, ahmad, aminah), Failure);
        // Comparing the whole list shows that no row was added and that the stored ones were kept.
        EXPECT_EQ(table("SELECT KTP FROM dataortu ORDER BY KTP"), stored);
    }
    db.execute("DELETE FROM dataortu");
    // Now codes are free again and the links are what fails, so both parent rows have to be undone
    // together with them.
    breakWritesTo("dataprisiswa");
    EXPECT_THROW(entry.save(db, ahmad, aminah), Failure);
    EXPECT_THAT(table("SELECT KTP FROM dataortu UNION SELECT KTP FROM dataibu"), IsEmpty());
    EXPECT_EQ(linksOf(child), "a|b|c|d");
}

TEST_F(Family, ASaveTriesAgainWhileAnotherComputerHoldsTheFile)
{
    ASSERT_TRUE(entry.link(db, addChild("Asuh"), Kinship::Father));
    Database other = Database::open(db.path(), PasswordDatabase());
    other.execute("BEGIN IMMEDIATE");
    other.insert("dataortu", {{"KTP", "OT00000001"}});
    // The file stays locked for 450 ms but one wait lasts only 300 ms, so the save has to try more
    // than once. It must also look for the next code after the other's commit, or it would take
    // OT00000001 again.
    db.setBusyTimeout(300ms);
    // Declared after `other`, so it is destroyed first; its destructor joins the thread while the
    // connection it uses still exists.
    const std::jthread otherComputer([&] {
        std::this_thread::sleep_for(450ms);
        other.execute("COMMIT");
    });
    EXPECT_EQ(entry.save(db, ahmad, aminah).father, "OT00000002");
}

/// Starts a program that, once `startSignal` has been closed, saves a family for each child, named after the child.
pid_t startSaving(const QString& path, const QStringList& children, const int (&startSignal)[2])
{
    // fork() returns the new program's id to the caller, which leaves here. Everything below runs
    // in the new program alone.
    if (const pid_t program = fork())
        return program;
    try {
        Database db = Database::open(path, "test");
        // The program must give up its own copy of the writing end, or the read below would never
        // see the pipe closed.
        close(startSignal[1]);
        char nothing = 0;
        // Nothing is ever written; read() returns once no writing end is open, which releases both
        // programs at about the same time.
        std::ignore = read(startSignal[0], &nothing, 1);
        for (const QString& NIS : children) {
            // Both programs use one key for all their pairs, so the key cannot be what keeps the
            // families apart.
            FamilyEntry entry = FamilyEntry::newPair("SAME KEY");
            std::ignore = entry.link(db, NIS, Kinship::Mother);
            entry.save(db, {{"Nama", NIS}}, {{"Nama", NIS}});
            std::this_thread::sleep_for(2ms); // Lets the other program in between two saves.
        }
    } catch (const Failure&) {
        _exit(1);
    }
    // _exit() keeps the forked copy from going on with the test run or running the exit handlers
    // it inherited.
    _exit(0);
}

TEST(TwoPrograms, SavingAtOnceGetDifferentCodesAndTheirOwnChildren)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("penilaian.mdb");
    QStringList children[2];
    {
        // The block closes this connection before the forks, because an SQLite connection must not
        // be carried into a forked process.
        Database db = createSchoolDatabase(path, "test");
        db.transaction([&] {
            for (int NIS = 0; NIS < 40; ++NIS) {
                children[NIS % 2] << QString::number(NIS);
                db.insert("dataprisiswa", {{"NIS", QString::number(NIS)}, {"Status", "Asuh"}});
            }
        });
    }

    int startSignal[2];
    ASSERT_EQ(pipe(startSignal), 0);
    const pid_t programs[] = {startSaving(path, children[0], startSignal), startSaving(path, children[1], startSignal)};
    // The start signal. If the parent kept the writing end open, both programs would wait forever,
    // and so would waitpid().
    std::ranges::for_each(startSignal, close);
    for (const pid_t program : programs) {
        int status = -1;
        ASSERT_EQ(waitpid(program, &status, 0), program);
        EXPECT_EQ(status, 0);
    }

    Database db = Database::open(path, "test");
    // Forty saves that end at code 40 have skipped no number.
    EXPECT_EQ(db.scalar("SELECT max(KTP) FROM dataortu"), "OT00000040");
    // The names equal the NIS, so a row is counted only if the child is linked to the very pair
    // saved for it. A mix-up between the programs would give fewer than 40.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM dataprisiswa s "
                        "JOIN dataortu o ON o.KTP = s.Ayah AND o.KTP = s.IDOrtu AND o.Nama = s.NIS "
                        "JOIN dataibu i ON i.KTP = s.Ibu AND i.KTP = s.Wali AND i.KTPAyah = o.KTP AND i.Nama = s.NIS"),
              40);
}

} // namespace
} // namespace sorandi::test
