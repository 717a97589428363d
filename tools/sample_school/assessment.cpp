/*
 * Takes a class through a semester of tests, one teaching duty after another. The steps hand over
 * through the database: a workbook is imported into staged rows, these are scored as the first
 * attempt, and remedials are entered on top. Reports follow once all tests of the course have been
 * sat. Refusals go through require, which throws and so ends the run.
 */
#include "sample_school/assessment.h"

#include "domain/dates.h"
#include "results/subject_report/subject_report.h"
#include "results/test_report/test_results.h"
#include "sample_school/accepted.h"
#include "sample_school/answers.h"
#include "sample_school/curriculum.h"
#include "sample_school/dice.h"
#include "sample_school/lessons.h"
#include "scoring/import.h"

#include <QFile>

#include <set>

namespace sorandi::sample {
namespace {

using planning::Course;
using planning::PlannedTest;

bool takes(const Student& student, const planning::TeachingDuty& duty)
{
    // The first activity is not among the optional ones. The others are taken to share one group,
    // read from the first of them.
    const std::span<const SampleActivity> optional = activities().subspan(1);
    // A duty outside that group is for everyone. Within it, the draw hangs on the student alone
    // and comes out the same for each duty, so a student takes just one activity.
    return duty.subject.NoMP != optional.front().group ||
           Dice("activity " + student.NIS).oneOf(optional).name == duty.NamaMP;
}

std::vector<Student> studentsOf(Database& db, const planning::TeachingDuty& duty)
{
    std::vector<Student> students;
    for (const QString& Pararel : groupsOfClass(db, duty.Kelas))
        std::ranges::copy_if(studentsOfGroup(db, duty.Kelas, Pararel), std::back_inserter(students),
                             [&](const Student& student) { return takes(student, duty); });
    return students;
}

/// Most diligent students who missed the standard of an indicator sit the test again, and then reach it.
void holdRemedial(Database& db, const PlannedTest& test, const std::vector<scoring::ImportedRow>& rows)
{
    std::vector<scoring::ScoreEntry> entries;
    for (const scoring::ImportedRow& row : rows) {
        scoring::ScoreEntry entry{.NIS = row.student.NIS, .remedial = true};
        // Scores and indicators run in parallel. A score below the standard is lifted to it and
        // others stay: with an SKBM of 60, 55 becomes 60 and 72 remains 72.
        for (std::size_t index = 0; index < row.scores.size(); ++index)
            entry.scores.push_back(std::max(row.scores[index], test.indicators[index].SKBM.value()));
        const double willingness = diligenceOf(row.student) > 0.68 ? 0.8 : 0.1;
        // Equal scores mean that no standard was missed, so there is nothing to repeat. Otherwise
        // a student with a diligence above 0.68 sits again with a chance of 0.8, others with 0.1.
        if (!std::ranges::equal(entry.scores, row.scores) &&
            Dice("remedial " + test.KodeTes + entry.NIS).chance(willingness))
            entries.push_back(entry);
    }
    require(scoring::saveEntries(db, test.KodeTes, entries), "the remedial of " + test.KodeTes);
}

void sit(Database& db, const QString& folder, const PlannedTest& test, const std::vector<Student>& students)
{
    const QString& code = test.KodeTes;
    // The import gets only the folder and the code, so the workbook has to be there, under the
    // name that workbookName gives, before the next step.
    writeAnswerWorkbook(folder, test, planning::itemsOfTest(db, code), students);
    require(scoring::importWorkbook(db, folder, code, scoring::Sheet::Answers), "the workbook of " + code);
    // The rows are staged by now and the file has served its purpose. Removing it leaves the
    // folder to the workbook of the unscored test.
    QFile::remove(folder + "/" + scoring::workbookName(test));
    // The scoring is an argument and so is finished before holdRemedial starts, which needs its
    // rows to see who fell short.
    holdRemedial(db, test,
                 require(scoring::scoreStagedRows(db, code, scoring::Attempt::First, parseDate(test.TanggalTest)),
                         "the scoring of " + code));
}

/// What printing both class reports stores: the conclusions of each test, and the marks of each type and competency.
void report(Database& db, const Course& course, const std::vector<PlannedTest>& tests, const QString& Pararel)
{
    // Holds each pair of type and competency already posted for this group. Two tests that share
    // both are covered by one report, so the second adds only its conclusions.
    std::set<QString> posted;
    for (const PlannedTest& test : tests) {
        results::writeConclusions(db, test, Pararel);
        if (!posted.insert(test.Tipe + test.KD).second)
            continue;
        const results::ReportPlan plan = results::planSubjectReport(db, {.subject = course.duty.subject,
                                                                         .NamaMP = test.NamaMP,
                                                                         .Ekstensi = test.Ekstensi,
                                                                         .schoolClass = findClass(test.Kelas).value(),
                                                                         .Pararel = Pararel,
                                                                         .semester = course.semester,
                                                                         .type = findTestType(test.Tipe).value(),
                                                                         .Aspek = test.Aspek,
                                                                         .SK = test.SK,
                                                                         .KD = test.KD});
        const results::SubjectReport report = results::workOutSubjectReport(db, plan);
        // A refused report is not posted, since the second half is then skipped. An empty result
        // of the posting counts as success.
        require(!results::refusalOf(report) && results::postSubjectReport(db, report).isEmpty(),
                "the posting of " + test.KodeTes);
    }
}

bool hasUnscoredTest(const Course& course)
{
    return course.duty.NamaMP == "Fisika" && course.duty.Kelas == "10" && course.semester == Semester::Second;
}

} // namespace

void assessSemester(Database& db, const QString& folder, const SchoolClass& schoolClass, Semester semester)
{
    for (const planning::TeachingDuty& duty : planning::dutiesOfClass(db, schoolClass.code)) {
        const std::vector<Student> students = studentsOf(db, duty);
        // A duty without students, such as an activity that nobody drew, is left before any test
        // is planned for it.
        if (students.empty())
            continue;
        const Course course{duty, semester};
        const std::vector<PlannedTest> tests = planCourse(db, course);
        if (hasUnscoredTest(course)) {
            // This test is kept out of `tests`, so the loops below neither score nor report it.
            // Its workbook holds the answers of group A alone and stays in the folder.
            const PlannedTest test = planFinalTest(db, course, unscoredTest);
            writeAnswerWorkbook(folder, test, planning::itemsOfTest(db, unscoredTest),
                                studentsOfGroup(db, duty.Kelas, "A"));
        }
        // All tests are scored before the first report, because a report may draw on several of
        // them.
        for (const PlannedTest& test : tests)
            sit(db, folder, test, students);
        for (const QString& Pararel : groupsOfClass(db, duty.Kelas))
            if (std::ranges::count(students, Pararel, &Student::Pararel) > 0)
                report(db, course, tests, Pararel);
    }
}

} // namespace sorandi::sample
