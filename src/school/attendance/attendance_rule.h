#pragma once

#include "domain/numbers.h"

namespace sorandi {
class Database;
}

namespace sorandi::school {

/// The highest share of the school days, in percent, that a school may allow a student to miss.
inline constexpr int maxAbsencePercentage = 20;

/// How long a student may be absent with leave or without excuse and still be promoted: the row of `AturanAbsen`.
struct AttendanceRule {
    int MAX = 0;   ///< In percent of the effective school days.
    int HAREF = 0; ///< In days; 0 when attendance does not count.

    /// The effective school days are not stored, so they are worked back from the rounded days. No value for 0 %.
    Number schoolDays() const { return MAX == 0 ? Number() : HAREF * 100.0 / MAX; }
};

std::optional<AttendanceRule> readAttendanceRule(Database& db);

/// Turns the percentage into whole days, stores both and returns them.
AttendanceRule storeAttendanceRule(Database& db, int percentage, double schoolDays);

} // namespace sorandi::school
