#pragma once

#include "domain/roster.h"
#include "students/register_table.h"

// What the register knows of a student beyond the personal data: address, schooling, hobbies and scholarships.

namespace sorandi::students {

/// Gives a student a row in the table, with the name, unless there is one. Throws RowGone for an unknown student.
void startDetails(Database& db, RegisterTable table, const QString& NIS);

/// A new address holds "-" for its city, district, village and postcode; none of them may stay so.
bool isAddressFilledIn(const Assignments& address);

/// Stores an address, and the junior school's certificate and the years of promotion in the schooling row.
/// False when some of it had no row to go to; the rest is stored.
[[nodiscard]] bool saveAddress(Database& db, const QString& NIS, Assignments address, Assignments years);

/// False when the student has no schooling row.
[[nodiscard]] bool saveSchooling(Database& db, const QString& NIS, Assignments schooling);

/// The years of a scholarship, which one column holds as "2005-2007".
struct YearSpan {
    QString from;
    QString to;

    static YearSpan parse(const QString& stored) { return {stored.section('-', 0, 0), stored.section('-', 1)}; }
    QString text() const { return from.trimmed() + "-" + to.trimmed(); }
};

} // namespace sorandi::students
