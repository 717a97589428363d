#pragma once

#include "domain/semester.h"
#include "platform/database.h"
#include "platform/progress.h"

#include <array>

// The earlier portfolio's mastery and attitude comments, composed again from the rows that the processing window
// holds open: those its run posted into, or those that its table set-up opens for one class and group.

namespace sorandi::editions {

/// Which rows a composer walks and where it looks each student up.
struct OpenedTables {
    /// The subject's KD table, and the condition on its rows.
    QString KDTable;
    QString KDRows = "1";
    Parameters KDParameters;
    /// The comment tables of concept and attitude, and the attitude ledger, with one condition on all three; none
    /// when nothing opened them.
    std::optional<QString> conceptComments;
    std::optional<QString> attitudeComments;
    QString attitudeLedger;
    QString rows = "1";
    Parameters parameters;
};

/// What a run of the processing leaves open: the semester's comment tables and ledgers whole.
OpenedTables postedTables(const QString& KDTable, Semester semester);

/// The table set-up: the KD rows of the class, by this step's own older subject names, with their dashes turned into
/// blanks; in the first semester also the comment tables and attitude ledger of the class and group. No value for a
/// subject without a KD table here, or a class without KD rows.
std::optional<OpenedTables> BukaTabelPorto(Database& db, const QString& NamaMapel, int vNOMP, const QString& Kelas,
                                           const QString& Pararel, Semester semester);

/// What turns each "-" of the KD row's mastered and not yet mastered slots into an empty text; the caller saves it.
Assignments SusunKomentarLegger(const Record& KDRow);

/// The positive mean of twenty-one values.
double RerataPositif21(const std::array<double, 21>& values);

/// Writes the mastered KDs, then those not yet mastered, into each comment row's column. False when a student has no
/// KD row: the composer stops there, and the rows before keep their comments.
bool SusunKomentarKD(Database& db, const OpenedTables& tables, const QString& kolomMapel,
                     const Progress& progress = {});
/// Writes the sentence of each student's attitude letter in the ledger, "-" without one.
void SusunKomentarSikap(Database& db, const OpenedTables& tables, const QString& kolomMapel,
                        const Progress& progress = {});

} // namespace sorandi::editions
