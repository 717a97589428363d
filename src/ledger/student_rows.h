#pragma once

#include "domain/roster.h"
#include "platform/database.h"

// Finding what belongs to a student although coding, which can be repeated, hands out the exam numbers afresh.

namespace sorandi::ledger {

/// The student's row of a result table, with its `rowid`. The table keeps one for each class and group that the
/// student has been coded in, so the one of the present coding is preferred.
std::optional<Record> presentRow(Database& db, const QString& table, const Student& student);

/// A condition on a score table whose two marks take `NoPeserta` and `NIS`. It leaves out the scores of an earlier
/// holder of that exam number.
inline const QString scoresOfStudent = "NoPeserta = ? AND IFNULL(NIS, '') IN (?, '', '-')";

} // namespace sorandi::ledger
