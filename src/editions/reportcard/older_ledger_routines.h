#pragma once

#include "ledger/class_ledger/class_ledger.h"
#include "printing/document.h"

// Routines of an earlier edition of the class ledger that the live ledger window keeps as operations of its own: no
// control of the live window starts them.

namespace sorandi::editions::frmLegger {

/// The ledger of the older per-class tables, one block for each student with a concept row, in exam-number order.
/// Each block pairs the student's own practice and attitude rows with his concept row; a missing one prints empty
/// cells. No document unless the class has rows in all three tables.
std::optional<Document> CetakLeggerLama(Database& db, const ledger::LedgerSelection& selection);

/// Gives each aspect of the class's subjects, in the older aspect table, the mean target of its tests that are not
/// yet all scored, in every class and semester. An aspect without such a test keeps its target. Returns how many
/// aspect rows were written.
int HitungTargetAspek(Database& db, const SchoolClass& schoolClass, Semester semester);

} // namespace sorandi::editions::frmLegger
