#pragma once

#include "domain/roster.h"

// The former student whose alumni report card is printed.

namespace sorandi {
class Database;
}

namespace sorandi::editions {

struct Alumnus {
    /// With the class and group of his last report; both empty when nothing tells them.
    Student student;
    /// The registration number of his cover, or, when he is no longer in the student register, the number the cover
    /// would give him.
    QString NoReg;
    /// Whether his card may be printed: a student still in the register whose number is "-" needs his cover first.
    bool coverPrinted = true;
    QString guardian; ///< Who signs for the family; empty when nobody is recorded.
    QString religion;
};

/// The alumni register by exam number.
std::vector<Student> alumniList(Database& db);

/// No value for a number that is not in the alumni register; otherwise as `readAlumnus`.
std::optional<Alumnus> findAlumnus(Database& db, const QString& NIS);

/// An alumnus who is no longer in the alumni register is a Failure. His class and group come from the student
/// register while he is still in it, else from his last semester ledger row, which outlives the move, else from his
/// last report-card row.
Alumnus readAlumnus(Database& db, const QString& NIS);

} // namespace sorandi::editions
