#pragma once

#include "planning/refusal.h"
#include "platform/database.h"
#include "platform/progress.h"
#include "scoring/score_rows.h"

#include <QDate>

#include <variant>

// The score transfer of the earlier editions: a workbook holds each student's finished score for a one-step test,
// which is staged and then written, first or remedial attempt, into the score table of the test's class.

namespace sorandi::editions {

using planning::Refusal;

/// The score table of a class code, or of a junior-high class; no value for another text.
std::optional<QString> olderScoreTableOf(const QString& kelas);

/// Reads the worksheet of the test's workbook beside the database and stages its rows in place of the test's earlier
/// ones. Rows without an exam number are left out; a score typed as a number is staged with all its digits.
[[nodiscard]] std::optional<Refusal> stageTransferWorkbook(Database& db, const QString& FolderDatabase,
                                                           const QString& KodeTes, const QString& sheetName);

/// Thrown out of a transaction, which undoes every row written before, when a number's row is another student's.
struct RefusedRow {
    Refusal refusal;
};

/// Where a staged row's scores go: to the student of the class with that number, or to a row of blanks for a number
/// that nobody has. Throws RefusedRow when the row is another student's, whose scores would be replaced.
scoring::ScorePlace placeOfStagedRow(Database& db, const scoring::ScoreRows& rows, const QString& Kelas,
                                     const QString& NoPeserta);

/// How many rows a processing wrote, or why it wrote none.
using Processed = std::variant<int, Refusal>;

/// Runs a processing that may throw RefusedRow, giving its refusal in place of a count.
template <typename Work>
Processed refusingRows(Work&& work)
{
    try {
        return std::forward<Work>(work)();
    } catch (const RefusedRow& refused) {
        return refused.refusal;
    }
}

/// How a transfer counts remedial attempts.
enum class RemedialCount {
    Jumrem,     ///< "Remedial" adds one to `Jumrem`, "Perdana" sets it to 0.
    TndCounter, ///< "Perdana" makes `Tnd` "-", "Remedial" counts it up: "1", " 2", " 3".
    None,
};

/// What the window gives the processing beside the staged rows.
struct TransferRun {
    QString KodeTes;
    QString NamaMP;
    QString Semester;
    QString Kelas;
    QString TipeTes;
    QString Aspek;
    QDate Tanggal;
    QString Tagihan;
    std::optional<QString> KD; ///< No value where the window does not write it.
    RemedialCount counting = RemedialCount::Jumrem;
    std::optional<QString> Tnd; ///< Written as it is where the counting leaves `Tnd` alone.
};

/// Writes a score row for each staged row of the test, under the duty of its header, then empties the whole staging
/// table and the table-code counter. Returns how many rows it wrote; with none to write, or no table for the class,
/// it writes and empties nothing and returns 0. A staged number whose row is another student's is refused, before
/// anything is written, so that no score replaces his.
Processed processTransfer(Database& db, const TransferRun& run, const Progress& progress = {});

/// The remedial counter that `Tnd` holds after one more processing of this attempt.
QString nextRemedialCounter(const QString& stored, const QString& Tagihan);

} // namespace sorandi::editions
