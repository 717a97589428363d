#pragma once

#include "editions/juniorreport/junior_posting.h"
#include "editions/juniorreport/test_lists.h"

// The junior-high class report: every student of a group against every listed test of one subject and aspect,
// ten tests to a page. Making one takes these steps, each with what the window tells the user in between:
//
//     const auto tests = listTests(db, choice, TestListing::Konsep);          // nothing to print without one
//     const JuniorPlan plan = prepareJuniorReport(db, choice, tests, Targets::Refreshed); // weights, ledger, targets
//     const JuniorReport report = workOutJuniorReport(db, plan);             // may be refused, see refusalOf()
//     const QStringList told = postJuniorReport(db, report);                  // fills the older ledgers
//     CetakLaporanJunior(report);                                             // the pages

namespace sorandi::editions {

/// The means of the tests' minimum mastery, each without a value when no test has one above 0.
struct MasteryFigures {
    Number vKompetensi;      ///< Of the KD's tests; printed. Only a concept report has it.
    Number vKompetensiAspek; ///< Of the aspect's tests; stored in the aspect table.
    Number vKompetensiALL;   ///< Of all the subject's tests of the class; stored as the subject's target.
};

MasteryFigures minimumMastery(Database& db, const JuniorChoice& choice);

/// Stores the subject's target, and below 18 the aspect's too, in the first row of the aspect table. A figure
/// without a value leaves the stored one, which is also the live target of the senior class of that index.
void HitungUlangTarget(Database& db, const JuniorChoice& choice, const MasteryFigures& figures);

/// What is stored, and stays stored, before the students are looked at.
struct JuniorPlan {
    JuniorChoice choice;
    std::vector<JuniorTest> tests;
    OpenedLedger ledger;
    MasteryFigures figures;
};

/// Whether a preparation refreshes the targets: the print does, the preparation by a key alone does not.
enum class Targets { Refreshed, Kept };

/// Weighs the tests, opens the ledger of the model and, for the print, refreshes the targets, in one transaction.
JuniorPlan prepareJuniorReport(Database& db, const JuniorChoice& choice, const std::vector<JuniorTest>& tests,
                               Targets targets);

/// Whether the class-group error is due: a subject below 17 whose competency table has no row of the group.
bool lacksCompetencyRows(const JuniorPlan& plan);

struct JuniorStudent {
    QString NIS;
    QString NoPeserta;
    QString NamaLengkap;
};

struct JuniorReport {
    JuniorPlan plan;
    QString Namsek;
    /// Those of the group with a score of the subject and its variant, under the same exam number, key and name.
    std::vector<JuniorStudent> students;
    /// For each student, one for each test; no value for a test that he has no score row of.
    std::vector<std::vector<Number>> scores;
    std::vector<double> means;     ///< By the tests' weights; 0 without any score.
    std::vector<double> testMeans; ///< Over the students with a score; 0 without any.
    double classMean = 0;          ///< Over all students listed, who count with 0 when they have no score.
    QString comment;

    bool isAttitude() const { return plan.choice.model == JuniorModel::Attitude; }
};

JuniorReport workOutJuniorReport(Database& db, const JuniorPlan& plan);

/// Why the report may be neither posted nor printed: it lists no student, or more than a page holds.
std::optional<QString> refusalOf(const JuniorReport& report);

/// Posts every student in one transaction; returns what the user must be told, once for each student concerned.
QStringList postJuniorReport(Database& db, const JuniorReport& report);

/// The junior-high attitude letter of one score: "UNKNOWN" for a score in no band.
QString HurufSikap(double score);
/// The junior-high attitude word of a mean; empty for a mean in no band.
QString PredikatSikap(double mean);

} // namespace sorandi::editions
