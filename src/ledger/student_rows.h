#pragma once

#include "domain/roster.h"
#include "platform/database.h"

// Finding what belongs to a student although coding, which can be repeated, hands out the exam numbers afresh.

namespace sorandi::ledger {

/// The student's row of a result table, with its `rowid`. The table keeps one for each class and group that the
/// student has been coded in, so the one of the present coding is preferred.
std::optional<Record> presentRow(Database& db, const QString& table, const Student& student);

/// The `columns` of those of the student's score rows that meet the condition, in table order. A score keeps the exam
/// number that it was stored with, so the number decides only for a row that was imported before anyone held it.
Records scoreRows(Database& db, const Student& student, const QString& columns, const QString& condition,
                  const Parameters& parameters);

} // namespace sorandi::ledger
