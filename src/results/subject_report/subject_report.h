#pragma once

#include "results/posting/posting.h"

// The subject report: every student of a group against every test of one KD. Making one takes four steps:
//
//     const ReportPlan plan = planSubjectReport(db, selection);    // stores the targets and the weights
//     const SubjectReport report = workOutSubjectReport(db, plan); // may be refused, see refusalOf()
//     postSubjectReport(db, report);                               // fills the ledgers
//     CetakLaporanMataAjaran(report);                              // the pages

namespace sorandi::results {

/// All tests weigh the same.
inline constexpr int testWeight = 1;

/// A test that the group has sat. Where its scores have outlived its header, only the code is known.
struct ListedTest {
    QString KodeTes;
    QString Tipe;
    QString JenisTagihan;
    QDate date;
};

/// What is settled, and stays stored, before the students are looked at.
struct ReportPlan {
    Selection selection;
    Number aspectTarget; ///< An attitude report has none.
    std::vector<ListedTest> tests;
};

/// Refreshes the targets, lists the tests and weights them, in one transaction.
ReportPlan planSubjectReport(Database& db, const Selection& selection);

struct StudentScores {
    Student student;
    std::vector<Number> scores; ///< One for each test; no value for a test that the student did not sit.
    double mean = 0;            ///< Over the tests sat; 0 without any.
};

struct SubjectReport {
    ReportPlan plan;
    QString Namsek;
    /// Everyone with a score of the type in the subject, whatever its KD or semester, by exam number.
    std::vector<StudentScores> rows;
    std::vector<double> testMeans; ///< Over the students who sat the test.
    double classMean = 0;          ///< Over all students listed.
    QString comment;
};

SubjectReport workOutSubjectReport(Database& db, const ReportPlan& plan);

/// Why the report may be neither posted nor printed: it lists no student, or more than a page holds.
std::optional<QString> refusalOf(const SubjectReport& report);
/// The same for a class report of any edition that lists this many students on a page that holds `most`.
std::optional<QString> groupSizeRefusal(std::size_t students, std::size_t most);

/// Posts every student and returns the exam numbers of those who could not be posted in full.
/// A report without tests posts nothing.
QStringList postSubjectReport(Database& db, const SubjectReport& report);

} // namespace sorandi::results
