#pragma once

#include "domain/roster.h"
#include "results/selection/selection.h"

// Posting carries a subject report's results into the competency tables and the ledgers, from which every report
// card is made. It only fills the rows that class coding has made, and never adds one.

namespace sorandi::results {

struct ReportedStudent {
    Student student;
    /// Over the report's tests. Only attitude posts it; marks are averaged afresh from all of the student's scores.
    double mean = 0;
};

/// The subject's stored target for the class and semester, which tells a mastered KD from one that is not.
Number KeteranganKD(Database& db, const Selection& selection);

/// Posts all students in one transaction. Returns the exam numbers of those for whom something had no place: a table
/// without their row, or a KD without a number. All that has a place is posted for them too.
QStringList IsiLegger(Database& db, const Selection& selection, const std::vector<ReportedStudent>& students);

} // namespace sorandi::results
