#pragma once

#include "domain/roster.h"
#include "platform/database.h"

// The earlier record of absences: a counter of each kind for each student, in a table for each class and semester.
// The date of an absence is not kept, and the counters are not the dated rows that the live record holds.

namespace sorandi::editions {

/// The table of a class code and "SM 1" or "SM 2"; no value for any other text.
std::optional<QString> counterTable(const QString& Kelas, const QString& Semester);

/// A student's row of a counter table.
struct CounterRow {
    Student student;
    Value sakit;
    Value alpa;
    Value ijin;
};

/// Adds, with three counters at 0, every student of the group that has no row yet. Returns the table's rows of the
/// group whose name begins with `namePrefix`, in table order.
std::vector<CounterRow> counterRows(Database& db, const QString& table, const QString& Kelas, const QString& Pararel,
                                    const QString& namePrefix);

/// "IJIN", "SAKIT" or "ALPA" adds one to that counter of the student's row, an empty one counting as 0; any other kind
/// changes nothing. Returns whether a row was counted.
bool countAbsence(Database& db, const QString& table, const QString& NIS, const QString& kind);

} // namespace sorandi::editions
