#include "results/subject_report/targets.h"
#include "results_test.h"

namespace sorandi::test {
namespace {

using namespace results;
using enum TestType;
using Targeting = ResultsTest;

TEST_F(Targeting, EveryCompetencyOfTheAnalysisWeighsTheSameWhateverTheOrderOfItsRows)
{
    // Mathematics is analysed for the whole grade, physics for each programme.
    for (const char* subject : {"Matematika", "Fisika"}) {
        const Duty duty = school.addDuty({.subject = subject, .Kelas = "11/IPA"});
        school.analyse(duty, {.KD = "KD 1", .standards = {70, 80}});
        school.analyse(duty, {.KD = "KD 2", .standards = {60}});
        school.analyse(duty, {.KD = "KD 1", .standards = {90}});
        school.analyse(duty, {.KD = "KD 3", .standards = {10}, .semester = Semester::Second});

        const Targets targets = HitungUlangTarget(db, selectionOf(duty, school.planTest(duty)));
        EXPECT_EQ(targets.KD, 80) << subject;
        EXPECT_EQ(targets.subject, 70) << subject; // (80 + 60) / 2, not the 75 of all four indicators
    }
}

TEST_F(Targeting, AllOtherTargetsAreMeansOfThePlannedTests)
{
    const QString lab = "Kinerja Ilmiah";
    Selection selection = selectionOf(physics, school.planTest(physics, {.standards = {60}}));
    school.planTest(physics, {.type = Practice, .standards = {70}, .aspect = lab});
    school.planTest(physics, {.KD = "KD 2", .standards = {80}});
    school.planTest(physics, {.standards = {86}, .semester = Semester::Second});
    school.planTest(physics, {.type = Attitude});

    const struct {
        TestType type;
        Semester semester;
        Targets expected;
    } cases[] = {
        {Concept, Semester::First, {.subject = {}, .aspect = (60 + 80) / 2.0, .KD = {}}}, // nothing is analysed
        {Practice, Semester::First, {(60 + 70 + 80) / 3.0, (60 + 80) / 2.0, (60 + 70) / 2.0}},
        {Concept, Semester::Second, {(60 + 70 + 80 + 86) / 4.0, (60 + 80 + 86) / 3.0, (60 + 70 + 86) / 3.0}},
        {Practice, Semester::Second, {(60 + 70 + 80 + 86) / 4.0, (60 + 80 + 86) / 3.0, (60 + 86) / 2.0}},
    };
    for (const auto& [type, semester, expected] : cases) {
        selection.type = type;
        selection.semester = semester;
        const Targets targets = HitungUlangTarget(db, selection);
        EXPECT_EQ(std::tie(targets.subject, targets.aspect, targets.KD),
                  std::tie(expected.subject, expected.aspect, expected.KD));
    }
}

TEST_F(Targeting, AreStoredForTheReportedVariantAloneAndAnEmptyOneOverwrites)
{
    const Duty hindu = school.addDuty({.subject = "Pendidikan Agama", .religion = "Hindu"});
    db.execute("UPDATE MataAjaran SET Target1a = 65, Target1b = 66");
    planSubjectReport(db, sit(hindu, {.standards = {72}, .aspect = "Penerapan"}, {80}));

    EXPECT_THAT(table("SELECT Ekstensi, NoAspek, Kelas1L FROM Aspek WHERE Kelas1L <> 0"), ElementsAre("HIN|2|72"));
    EXPECT_THAT(table("SELECT Target1a, Target1b FROM MataAjaran WHERE NoMP = 1"), ElementsAre("NULL|66"));

    db.execute("UPDATE MataAjaran SET Target1a = 65");
    planSubjectReport(db, sit(hindu, {.type = Attitude}, {3}));
    EXPECT_THAT(table("SELECT Target1a FROM MataAjaran WHERE NoMP = 1"), ElementsAre("65"));
}

} // namespace
} // namespace sorandi::test
