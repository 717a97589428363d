#pragma once

#include "domain/test_types.h"
#include "ledger/class_ledger/class_ledger.h"
#include "platform/record.h"
#include "printing/document.h"

namespace sorandi::ledger {
class frmLegger;
}

// Routines of an earlier edition of the class ledger that the live ledger window keeps as operations of its own: no
// control of the live window starts them.

namespace sorandi::editions::frmLegger {

/// The rows of an older per-class table of the group's class, semester and domain that belong to the group's
/// students, in exam-number order.
Records BukaLeggerLama(Database& db, const SchoolClass& schoolClass, const QString& Pararel, Semester semester,
                       TestType type);

/// What the older ledger reads of a group in one semester.
struct OlderLedgerRows {
    Records concepts;
    Records practice;
    Records attitude;
};

/// The Enter key in the ledger window's semester box, as the older ledger took it: the group's older tables of the
/// semester shown, "SM 1 (Ganjil)" or "SM 2 (Genap)", are opened, and the print button is enabled and takes the
/// focus. No tables for another semester text or a class that is none of the list. Another key does nothing.
std::optional<OlderLedgerRows> PilihSemesterLama(Database& db, ledger::frmLegger& window, int key);

/// The ledger of the older per-class tables, one block for each concept row of the group, in exam-number order.
/// Each block pairs the student's own practice and attitude rows with his concept row; a missing one prints empty
/// cells. No document unless the group has rows in all three tables.
std::optional<Document> CetakLeggerLama(Database& db, const ledger::LedgerSelection& selection);

/// Gives each aspect of the class's subjects, in the older aspect table, the mean target of its tests that are not
/// yet all scored, in every class and semester. An aspect without such a test keeps its target. Returns how many
/// aspect rows were written.
int HitungTargetAspek(Database& db, const SchoolClass& schoolClass, Semester semester);

} // namespace sorandi::editions::frmLegger
