#pragma once

#include "students/register_table.h"

// The register of those who have left, and what became of them.

namespace sorandi::students {

/// The cohort of a schooling row: the year of admission, or the empty text.
QString cohortOf(const Record& schooling);

/// Stores the later career and the present address. False, with nothing stored, when the alumnus is gone.
[[nodiscard]] bool saveAlumnus(Database& db, const QString& NIS, Assignments career, const Assignments& address);

/// Removes every trace of a NIS that was written by mistake. Such a number is often someone else's: while a current
/// student holds it, the results stay and only the alumni register is purged.
void purgeAlumnus(Database& db, const QString& NIS);

} // namespace sorandi::students
