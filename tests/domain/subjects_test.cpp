/*
 * Checks the subject catalogue of a newly created school database: which subjects can be found,
 * which test types they have, how a class is narrowed for them, and where their targets and
 * activities are kept. The fixture gives each test a fresh file, and tests then name slots, store
 * targets or add duties before reading them back. The last test needs no database and pins the
 * table names that depend on students.
 */
#include "domain/subjects.h"

#include "domain/tables.h"
#include "schema/schema.h"
#include "support/printers.h"
#include "support/school_builder.h"

#include <QTemporaryDir>

namespace sorandi {
namespace {

class Subjects : public testing::Test {
protected:
    // Throws when the number has no named subject, so a test stops there instead of going on with
    // an empty result.
    Subject numbered(int NoMP) { return findSubject(db, NoMP).value(); }

    // The order of these members matters: the database file lies in the folder and the builder
    // works on the database, so they are built in this order and destroyed in reverse.
    QTemporaryDir folder;
    Database db = createSchoolDatabase(folder.filePath("penilaian.mdb"), "secret");
    test::SchoolBuilder school{db};
};

TEST_F(Subjects, AnUnnamedSlotIsNeitherOfferedNorFound)
{
    school.nameSubject(SubjectNumber::LastGroup, "Olah Raga");

    // The nineteen names before these are skipped. The group slots that are still unnamed hold "-"
    // and do not appear, so the last group follows directly on Keterampilan. The search by name
    // below ignores letter case.
    EXPECT_EQ(subjectNames(db).mid(19), QStringList({"Keterampilan", "Olah Raga"}));
    EXPECT_EQ(findSubject(db, "OLAH RAGA").value().slot().code, "Sepuluh");
    EXPECT_FALSE(findSubject(db, "-"));
}

TEST_F(Subjects, OnlyAProgrammeSubjectIsAnalysedForEachProgramme)
{
    // Fisika keeps its programme in the key; the others are cut to the grade, so 11/IPA and 11/IPS
    // would share one analysis for Sejarah.
    EXPECT_EQ(classKey(findSubject(db, "Fisika").value(), "11/IPA"), "11/IPA");
    EXPECT_EQ(classKey(findSubject(db, "Sejarah").value(), "11/IPS"), "11");
    EXPECT_EQ(classKey(numbered(SubjectNumber::LocalContent), "12/IPB"), "12");
    EXPECT_EQ(classKey(numbered(SubjectNumber::LastGroup), "12/IPB"), "12");
}

TEST_F(Subjects, SomeLackConceptTestsAndSomePracticeTests)
{
    // The letters are K for concept, P for practice and A for attitude, in the order of
    // allTestTypes. Attitude is there in all three cases.
    const std::pair<int, QString> cases[] = {
        {SubjectNumber::Mathematics, "KA"}, {SubjectNumber::Arts, "PA"}, {SubjectNumber::Religion, "KPA"}};
    for (const auto& [NoMP, expected] : cases) {
        QString letters;
        for (const TestType type : allTestTypes)
            if (hasTestType(numbered(NoMP), type))
                letters += testTypeLetter(type);
        EXPECT_EQ(letters, expected);
    }
}

TEST_F(Subjects, ATargetBelongsToOneClassAndSemesterAndMayBeEmpty)
{
    const SchoolClass social = findClass("11/IPS").value();
    storeSubjectTarget(db, 10, social, Semester::Second, 72.5);
    storeSubjectTarget(db, 10, social, Semester::First, std::nullopt);

    // The column name comes from the class index and the semester: 11/IPS is class 3 and the
    // second semester is b.
    EXPECT_EQ(db.scalar("SELECT Target3b FROM MataAjaran WHERE NamaMapel = 'Geografi'"), 72.5);
    EXPECT_EQ(subjectTarget(db, 10, social, Semester::First), std::nullopt);
    // A subject whose target was not stored here has 0, which differs from the emptied target
    // above.
    EXPECT_EQ(subjectTarget(db, 11, social, Semester::Second), 0);
}

TEST_F(Subjects, AGroupListsItsActivitiesInTheOrderOfTheirEntry)
{
    school.nameSubject(SubjectNumber::FirstGroup, "Olah Raga");
    school.addDuty({.subject = "Olah Raga", .Kelas = "11/IPA", .activity = "VOLI"});
    school.addDuty({.subject = "Olah Raga", .Kelas = "10", .activity = "SILAT"});
    school.addDuty({.subject = "Olah Raga", .Kelas = "10", .activity = "CATUR"});

    const auto named = [](const QString& name) { return testing::Field(&Activity::NamaEksKul, name); };
    EXPECT_THAT(activitiesOf(db, "Olah Raga", "11/IPA"), ElementsAre(named("VOLI")));
    // SILAT comes before CATUR because it was entered first, not by the alphabet, and VOLI is left
    // out as it belongs to another class.
    EXPECT_THAT(activitiesOf(db, "Olah Raga", "10"), ElementsAre(named("SILAT"), named("CATUR")));
}

// Stored files carry these names, so a changed name would no longer find its table. Joining them
// into one text checks the order and the number of tables as well.
TEST(StudentTables, KeepTheNamesThatStoredFilesHave)
{
    QStringList names;
    for (const StudentTable& table : studentTables())
        names << table.name;

    EXPECT_EQ(names.join(' '),
              "LedgerL LedgerP LeggerAspekJurLK LeggerAspekJurPK LeggerAspekJurLP LeggerAspekJurPP LeggerAspekUmumLK "
              "LeggerAspekUmumPK LeggerAspekUmumLP LeggerAspekUmumPP LeggerJurLA LeggerJurPA LeggerUmumLA LeggerUmumPA "
              "LeggerLASum LeggerPASum LeggerLKEks LeggerPKEks LeggerLPEks LeggerPPEks "
              "RaporL1 RaporP1 RaporL2 RaporP2 RaporL3 RaporP3 "
              "KAGM KSEJ KSEN KKET KJAS KWNA KIND KENG KMAT KFIS KBIO KKIM KSOS KEKO KGEO KANT KTIK KSAS KARB KASG "
              "KMLK KEKS1 KEKS2 KEKS3 KEKS4 KEKS5 KEKS6 KEKS7 KEKS8 KEKS9 KEKS0 "
              "KomentarAL KomentarAP KomentarKL KomentarKP KomentarPL KomentarPP KepribadianL KepribadianP Rapor");
    EXPECT_EQ(reportCardTable(Semester::Second), "RaporP2");
    EXPECT_THAT(olderPurgedTables(), testing::IsSupersetOf({"Kepribadian3P", "LeggerP1A", "KomentarK2L", "LedgerL3"}));
}

} // namespace
} // namespace sorandi
