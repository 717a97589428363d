#pragma once

#include "editions/scoring/score_transfers.h"
#include "platform/database.h"
#include "platform/progress.h"

#include <array>
#include <variant>

// The attitude import of the earlier editions: the text file that an answer-sheet scanner writes, one sheet a line,
// scored on a scale of 1 to 5 of its own ("A" is 5, "E" is 1).

namespace sorandi::editions {

/// One answer sheet: the exam number of columns 1 to 7 and the answers of columns 9 to 108.
struct AnswerSheet {
    QString NoUjian;
    QString Jawaban;
};

/// What an outside file may be at most before it is refused unread.
inline constexpr qint64 maxAnswerFileBytes = 32 * 1024 * 1024;
inline constexpr qsizetype maxAnswerLineLength = 10'000;

/// "<code>.TX2", whatever its letter case, in the program's working folder; no value when there is none, or for a
/// code that would lead into another folder.
std::optional<QString> answerFilePath(const QString& KodeTes);

/// The sheets of the file, its header line skipped, or why it cannot be read. Lines may end in CR LF or LF; a line
/// whose exam number is blank is no sheet, and a file without a sheet is refused. No more than one byte past
/// `maxAnswerFileBytes` is read, whatever size the file claims.
std::variant<std::vector<AnswerSheet>, QString> readAnswerSheets(const QString& path);
/// The same of the test's file in the working folder.
std::variant<std::vector<AnswerSheet>, QString> readAnswerFile(const QString& KodeTes);

/// Replaces the test's staged rows with these sheets.
void ImporFileScan(Database& db, const std::vector<AnswerSheet>& sheets, const QString& KodeTes);

/// Appends the next table code, "Tabel00001" upward, and returns it.
QString BuatKodeNoTabel(Database& db);

/// The points of one answer letter: "A" 5 down to "E" 1; any other character, lower case included, 0.
int answerPoints(QChar answer);

/// How many items of the test each indicator 1 to 5 has.
std::array<int, 5> itemsPerIndicator(Database& db, const QString& KodeTes);

/// Scores the staged sheets of an attitude test into the score table of its class, and marks the test scored.
/// Returns how many sheets were scored; 0, and nothing written, when the test, its items, its sheets, its class or the
/// semester is missing. A sheet whose number's row is another student's is refused, and nothing is written.
Processed scoreAnswerSheets(Database& db, const QString& KodeTes, const QString& NamaMP, const QString& semesterEntry,
                            const Progress& progress = {});

/// Removes the test's staged rows, as leaving the window does.
void clearAnswerSheets(Database& db, const QString& KodeTes);

/// The "Tes Sikap" tests of a subject, in table order.
QStringList attitudeTestCodes(Database& db, const QString& NamaMP);

} // namespace sorandi::editions
