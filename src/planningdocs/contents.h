#pragma once

#include "domain/columns.h"
#include "planning/analysis.h"
#include "planning/planned_tests.h"
#include "planningdocs/selection.h"

// What the five documents list, always in table order.

namespace sorandi::planningdocs {

/// A row of `matapel`, with its tests of both semesters counted.
struct DutyRow {
    QString KodeMP;
    QString NIP;
    QString NamaGuru;
    QString NamaMP;
    QString Ekstensi;
    int planned = 0;
    /// Counted in the score table alone, so it may exceed `planned`.
    int held = 0;
};

/// A planned test with all that the documents say about it.
struct ListedTest {
    planning::PlannedTest header;
    /// As stored, be it in range or not.
    Number JumlahInd;
    /// The unused places too.
    std::array<planning::TestIndicator, maxIndicators> indicators;
    std::vector<planning::TestItem> items;
    /// Whether anyone has a score for it.
    bool held = false;

    /// How many indicators get a block of their own: one to five, whatever is stored.
    int blockCount() const { return static_cast<int>(std::clamp<double>(JumlahInd.value_or(1), 1, maxIndicators)); }
    /// "PPK", "PRK" or "SKP".
    QString typeCode() const;
};

using ListedTests = std::vector<ListedTest>;

/// The subject teachers of a class.
std::vector<DutyRow> dutyRows(Database& db, const QString& Kelas);
std::optional<DutyRow> findDutyRow(Database& db, const QString& KodeMP);

/// All tests of the chosen teacher's duty, in both semesters.
ListedTests testsOfTeacher(Database& db, const Selection& chosen);
/// The duty's tests of the chosen KD, in both semesters.
ListedTests testsOfLessonPlan(Database& db, const Selection& chosen);
/// The duty's tests of the chosen KD, in the chosen semester.
ListedTests testsOfSyllabus(Database& db, const Selection& chosen);

/// The indicators of the chosen KD.
planning::Analysis analysedIndicators(Database& db, const Selection& chosen);

} // namespace sorandi::planningdocs
