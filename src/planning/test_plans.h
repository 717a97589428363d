#pragma once

#include "planning/analysis.h"
#include "planning/planned_tests.h"

// Planning, changing and deleting a test.

namespace sorandi::planning {

/// What the teacher says about a test. The rest of its header comes from the duty and the analysis.
struct TestDraft {
    QString KodeTes;
    QDate date;
    QString Tipe;
    QString JenisTagihan;
    QString BentukTes;
    QString Aspek;
    int NoKD = 0; ///< An analysed KD, or the level of an attitude test.
    QString SK;   ///< Counts for an attitude test only.
    /// Their standards are looked up. Those without a text are left out.
    std::vector<TestIndicator> indicators;
    QString Sumber;
    QString Waktu;
    int JumlahSoal = 0;
};

/// A basic competency or an attitude level.
struct Competency {
    int NoKD = 0;
    QString KD;
};

/// What a test of this type can be planned for: the KDs of the semester's analysis, or the attitude levels.
std::vector<Competency> competenciesFor(Database& db, const Course& course, TestType type);
QStringList testKinds(TestType type);
/// Refuses a type of test that the subject does not have.
Verdict checkTestType(const Subject& subject, TestType type);

/// The duty's tests, and those of colleagues who teach the same in that class, in table order.
std::vector<PlannedTest> testsOf(Database& db, const Course& course);
/// How many score rows the test has.
int scoreCount(Database& db, const PlannedTest& test);

/// Whether a draft is a new test, or takes the place of the stored one with its code.
enum class Saving { New, Changed };

/// What saveTest would say, without storing anything.
Verdict checkTest(Database& db, const Course& course, const TestDraft& draft, Saving saving);
/// Stores the header, fits the items to it, and carries a change into the score rows.
[[nodiscard]] Verdict saveTest(Database& db, const Course& course, const TestDraft& draft, Saving saving);

/// With its items and its scores.
void deleteTest(Database& db, const QString& KodeTes);

} // namespace sorandi::planning
