#pragma once

#include "planningdocs/contents.h"

// The earlier lists of a class's subject teachers and of a teacher's tests, for the older class texts "1" to "6".

namespace sorandi::editions {

/// The score tables in which the tests of a class entry are held: `NilaiTes1` to `NilaiTes6` for "1" to "6", those of
/// the class index for "7" to "9", that of a class code and, from grade 11, the older table of its programme.
/// None for any other text.
QStringList olderScoreTables(const QString& Kelas);

/// The duties of the class entry, with their planned tests and the tests held, each counted once.
std::vector<planningdocs::DutyRow> olderDutyRows(Database& db, const QString& Kelas);

/// The tests of the chosen teacher's duty, held when any of the class entry's tables has a score of them.
planningdocs::ListedTests olderTestsOfTeacher(Database& db, const planningdocs::Selection& chosen);

} // namespace sorandi::editions
