#pragma once

#include "editions/juniorreport/older_ledgers.h"

// The posting of the junior-high report: after a student's row on the last page his mean, and his means of the KD and
// the aspect, go into the older ledgers and the subject's competency table. Every row changed is one of the student's.

namespace sorandi::editions {

/// The student in hand, with his mean over the report's tests.
struct PostedStudent {
    LedgerStudent student; ///< `Nama` cut to 20 characters, as the page prints it.
    double mean = 0;
};

/// The attitude code of the junior-high edition: "AB", "Bk", "Kr", "Rd", and "-" for 0 or a mean in no band.
QString KodeSikap(double mean);

/// Posts one student of a report whose subject number is below 17. Returns what the user must be told.
QStringList IsiLegger(Database& db, const JuniorChoice& choice, const OpenedLedger& ledger,
                      const PostedStudent& posted);

/// For a subject numbered from 17: the student's mean into the group column of his row in the opened ledger,
/// "Satu" for 18 to "Sepuluh" for 27. No other number has a column.
void IsiKolomKelompok(Database& db, const JuniorChoice& choice, const OpenedLedger& ledger,
                      const PostedStudent& posted);

/// A per-aspect concept posting that no control starts. Below 17 the mean goes into the aspect's column of the
/// student's concept ledger row, and the subject's value is taken afresh; for arts, sport and skills it goes into the
/// KD's columns of the competency table instead. From 17 to 26 it goes into a group column, "Satu" for 17.
/// Returns what the user must be told.
QStringList IsiLeggerAspek(Database& db, const JuniorChoice& choice, const OpenedLedger& ledger,
                           const PostedStudent& posted);

/// What the arts transfer went through: the exam number of the practice ledger's first row of the group, and the
/// last mean carried (none when no student had an arts row).
struct PracticeTransfer {
    QString firstNoPeserta;
    std::optional<double> lastMean;
};

/// Carries each student's arts practice mean, the positive mean of his first four KDs in the arts competency table,
/// into the practice ledger, in one transaction. Only for "Kesenian"; a student without an arts row is left out.
PracticeTransfer IsiPraktikKesenian(Database& db, const JuniorChoice& choice);

} // namespace sorandi::editions
