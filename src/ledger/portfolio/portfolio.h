#pragma once

#include "domain/posted_marks.h"
#include "domain/school_record.h"
#include "ledger/portfolio/portfolio_subject.h"
#include "planning/planned_tests.h"

// A portfolio: all that one student has done in one subject, test by test.

namespace sorandi::ledger {

struct PortfolioSelection {
    PortfolioSubject subject;
    SchoolClass schoolClass;
    /// The second semester takes in the tests of the first.
    Semester semester;
    Student student;
    /// How many indicators a page may list.
    double pageLength = 0;
    QDate date;
};

/// A score with the conclusion that the per-test report stored beside it.
struct JudgedScore {
    Number score;
    QString Kesimpulan;
};

struct TestScores {
    std::vector<JudgedScore> indicators;
    JudgedScore overall;
};

struct PortfolioTest {
    planning::PlannedTest plan;
    /// No value when the student has not sat the test.
    std::optional<TestScores> scores;
};

/// The tests of one KD in one domain.
struct CompetencyBlock {
    QString KD;
    std::vector<PortfolioTest> tests;

    /// The mean of the tests that the student has sat, zeros included; no value when there is none.
    Number RerataKD() const;
};

struct PortfolioDomain {
    TestType type;
    std::vector<CompetencyBlock> blocks;
    /// A student without a row in the domain's ledger gets no mean under each KD.
    bool showsCompetencyMeans = true;
    /// The posted value of the subject in this domain.
    Number value = 0;
    /// The words for that value.
    QString Kesimpulan = {};
};

struct Portfolio {
    SchoolRecord school;
    PortfolioSelection selection;
    /// Only those that have tests.
    std::vector<PortfolioDomain> domains;
    std::vector<PostedCompetency> competencies;
    /// The subject's value in the semester ledger.
    Number semesterValue;
    QString parentName;

    /// The words of the last domain, or "-".
    QString conclusion() const;
    /// Of the first test of the last KD.
    QString teacherName() const;
};

/// The words for a value of each domain; no value for one that is in no band.
std::optional<QString> KesimpulanKognitif(Number value, Number target);
std::optional<QString> KesimpulanPraktik(Number value, Number target);
std::optional<QString> KesimpulanSikap(Number value);

/// Reads only; marks are judged against the target that is stored now for this subject, class and semester.
Portfolio readPortfolio(Database& db, const PortfolioSelection& selection);

} // namespace sorandi::ledger
