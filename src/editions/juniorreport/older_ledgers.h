#pragma once

#include "editions/juniorreport/junior_choice.h"

// The older per-class ledgers of the junior-high report: before a print the report gives every student of the group
// his row in the ledger of the class, semester and domain, and then posts into the rows of that group.

namespace sorandi::editions {

/// What an opening leaves for the posting.
struct OpenedLedger {
    /// The table whose rows of the group the posting writes; empty when the class or semester names none.
    QString table;
    QString Pararel;
    /// The subject's competency table, for a concept report of a subject that has one; empty otherwise.
    QString competencyTable;
    /// Whether that table holds a row of the class and group.
    bool hasCompetencyRows = false;
    /// The exam number of the first of the group's rows, which the attitude opening shows; empty without a row.
    QString firstNoPeserta;
};

/// Gives every student of the class and group a row in the concept ledger, and names the subject's competency table.
OpenedLedger BukaLeggerKonsep(Database& db, const JuniorChoice& choice);
/// The same for the attitude ledger. Class "7" posts a group's attitude means into its summary in the first semester.
OpenedLedger BukaLeggerSikap(Database& db, const JuniorChoice& choice);

/// The student's row among the group's rows of the opened ledger; no value when he has none there.
std::optional<qint64> ledgerRowOf(Database& db, const OpenedLedger& ledger, const QString& NIS);

/// The student whose row a ledger or summary must hold.
struct LedgerStudent {
    QString NIS;
    QString NoPeserta;
    QString Nama;
    QString Kelas;
    QString Pararel;
};

/// Finds the student's row by `NIS` and renews its exam number, class and group, keeping its values; a student
/// without a row gets one with `fresh` besides his key columns. Returns the row's rowid.
qint64 ensureStudentRow(Database& db, const QString& table, const LedgerStudent& student,
                        const Assignments& fresh = {});

} // namespace sorandi::editions
