#pragma once

#include "platform/database.h"

// The master register of the current students: `dataprisiswa`, keyed by NIS. A save also gives the student a row in
// each of the register's other tables and in each result table, all in one transaction.

namespace sorandi::students {

enum class SaveResult {
    Saved,
    Incomplete,
    NISRegistered,
    NISTakenMeanwhile, ///< Another computer stored the NIS between the check and the write.
    StudentGone,
};

/// `person` holds columns of the register. Every text but the class code is stored without surrounding blanks.
[[nodiscard]] SaveResult addStudent(Database& db, Assignments person);
/// A new class code empties the student's competency rows. The exam number stays until the next coding.
[[nodiscard]] SaveResult rewriteStudent(Database& db, const QString& NIS, Assignments person);

/// The first column, in the order of the register's fields, that a save requires and `person` leaves empty once its
/// texts are trimmed; no value when there is none.
std::optional<QString> missingColumn(Assignments person);

/// Whether a child can have this place among so many full siblings, the child included.
bool siblingsAgree(const QString& Anakke, const QString& jumkandung);

int studentsInClass(Database& db, const QString& Kelas);

} // namespace sorandi::students
