#pragma once

#include "planning/planned_tests.h"
#include "platform/progress.h"

// The results of one test in one parallel group.

namespace sorandi::results {

/// One student's scores. A score that was never stored counts as 0.
struct TestScores {
    QString NoPeserta;
    QString Nama;
    std::vector<double> indicators; ///< As many as the test has.
    double NilaiKomp = 0;
    int Jumrem = 0;
};

/// The codes of all tests of that type under a subject's or an activity's name, of whichever class and semester.
QStringList testCodes(Database& db, const QString& NamaMP, const QString& Tipe);

/// Whether any group offers an activity of that name this year.
bool isActivity(Database& db, const QString& NamaEksKul);

/// Judges every score of the group, stores the conclusions beside the scores and returns the rows by exam number.
std::vector<TestScores> writeConclusions(
    Database& db, const planning::PlannedTest& test, const QString& Pararel,
    const Progress& progress = [](int, int) {});

/// The subject as the report's title names it.
struct ReportedSubject {
    QString NamaMapel;
    QString religion; ///< Counts for "Pendidikan Agama" only.
    std::optional<QString> activity;
};

struct TestReport {
    QString Namsek;
    ReportedSubject subject;
    planning::PlannedTest test;
    TestType type = TestType::Concept;
    std::vector<planning::TestItem> items;
    QString Pararel;
    /// The students whom the register has in the group, under its names for them, by exam number.
    std::vector<TestScores> rows;
    /// Every student listed counts, with a score of 0 too.
    std::vector<double> indicatorMeans;
    double Rata = 0;
};

/// No value when there is nothing to report.
std::optional<TestReport> workOutTestReport(Database& db, const ReportedSubject& subject,
                                            const planning::PlannedTest& test, const QString& Pararel);

/// Whether the student missed the standard of any indicator, and so must sit the test again.
bool needsRemedy(const planning::PlannedTest& test, const TestScores& scores);

} // namespace sorandi::results
