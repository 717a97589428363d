#pragma once

#include "domain/roster.h"
#include "platform/database.h"

// Raw scores typed item by item for one indicator of a hand-marked test, weighted into the indicator's score. The
// items of the one test being entered are copied into the scratch table `TempSoal`.

namespace sorandi::editions {

/// What differs between the essay and the practical windows.
struct ManualKind {
    const char* window;
    const char* caption;
    const char* frameCaption;
    const char* indicatorLabel;
    const char* competenceLabel;
    const char* BentukTes;
    const char* notFound;
    const char* testListCaption;
    const char* TipeTes;
    bool keepsValues; ///< Whether the items' weighted values are shown and zeroed with the raw scores.
    bool marksTested; ///< Whether leaving the window marks its test scored.
    bool showsExamNumber;
    /// The student list's name column, in twips.
    int studentNameWidth;
    /// Of the semester column of the test list.
    Qt::Alignment semesterAlignment;
    /// Whether the buttons come before the fields in the Tab order, so that the window opens on "Exit".
    bool buttonsFirst;
};

extern const ManualKind essayScores;
extern const ManualKind practicalScores;

/// The tests of the form whose code begins with the text, whatever its letter case, by code, so that a code typed in
/// full comes first.
Records manualTests(Database& db, const ManualKind& kind, const QString& beginning);

/// Empties the scratch table and copies into it the items of the test with exactly this code.
void copyItems(Database& db, const QString& KodeTes);
bool hasCopiedItems(Database& db, const QString& KodeTes);

/// The score table of a class code; no value for another text.
std::optional<QString> manualScoreTable(const QString& kelas);

/// The rows already recorded for the test in the class and group, in table order.
Records recordedScores(Database& db, const QString& KodeTes, const QString& kelas, const QString& Pararel);

/// Starts the entry of one indicator: its items' raw scores (and values) become 0. Returns them by number.
Records startIndicator(Database& db, const ManualKind& kind, const QString& KodeTes, const QString& NoKomp);
/// A raw score or a maximum typed into the items grid, for the item of that number.
void setItemValue(Database& db, const QString& KodeTes, const QString& NoSoal, const QString& column, double value);

/// Whom and what a save is for.
struct ManualEntry {
    QString KodeTes;
    QString kelas;
    QString Pararel;
    QString NamaMP;
    QString Semester;
    QString TanggalTest;
    QString NoPeserta;
    QString Nama;
    QString NIS;
    QString NoKomp;
};

enum class ManualRefusal { NoItems, NoMaximumOrWeight, NoScoreTable, RowOfAnother };

struct ManualRefused {
    ManualRefusal kind;
    QString reason = {}; ///< Whose row the number holds, for RowOfAnother.
};

/// Weighs the raw scores of the indicator's items, stores each item's value and writes the indicator's score and the
/// test's score into the student's row, found by NIS; a row of another student under the number is refused.
[[nodiscard]] std::optional<ManualRefused> saveManualScore(Database& db, const ManualKind& kind,
                                                           const ManualEntry& entry);

/// Marks an essay test scored, so that the per-test report and the targets take it.
void markEssayTested(Database& db, const QString& KodeTes);

} // namespace sorandi::editions
