#pragma once

#include "domain/classes.h"

#include <QString>

#include <span>

// Scores are stored under the exam number, and the reports, the posting and the import find them by it. So when
// students get new numbers their scores go with them, and no score of anybody else stays where a new number finds it.

namespace sorandi {

class Database;

/// A student's exam number before and after a coding.
struct NumberChange {
    QString NIS;
    QString before; ///< "-" for a student who was never coded.
    QString after;
};

/// Carries the new numbers of students of the class into the class's score rows and into the answers staged for
/// its tests, in one transaction. Each student's latest row of a test takes the new number; a row that would stand
/// under a new number without being its holder's (a leaver's, a former group member's, an earlier second row, or one
/// without a student that the number's former holder had) gets the leaver's mark instead (`releasedNumber`).
void carryExamNumbers(Database& db, const SchoolClass& schoolClass, std::span<const NumberChange> changes);

/// The leaver's mark and the number that the row had, as "EX1A05005": a test has only one row for each number.
QString releasedNumber(const QString& NoPeserta);

} // namespace sorandi
