#pragma once

#include "domain/subjects.h"
#include "domain/test_types.h"

// The names of the columns that come in families. A slot's plain `code` is itself a column: its mean in the semester
// and aspect ledgers, its letter in the attitude summary, its text in the comment tables.

namespace sorandi {

/// A competency table has columns for this many KDs.
inline constexpr int maxCompetencies = 16;
/// A test measures at most this many indicators.
inline constexpr int maxIndicators = 5;
/// A ledger has this many numbered columns for each subject: its aspects, or the attitude levels.
inline constexpr int maxAspects = 5;

/// One of a numbered run of columns: "NilaiKomp" and 3 give "NilaiKomp3".
QString numberedColumn(const QString& stem, int number);
/// The whole run, from 1 to `count`.
QStringList numberedColumns(const QString& stem, int count);

/// In a competency table: the student's mean for the KD, "Nilai7".
QString competencyMeanColumn(int NoKD);
/// In a competency table: the KD's text once it is mastered, "ST7".
QString masteredColumn(int NoKD);
/// In a competency table: the KD's text while it is not mastered, "TT7".
QString notMasteredColumn(int NoKD);

/// In an aspect ledger: "Fis2", "Satu1".
QString aspectColumn(const SubjectSlot& slot, int NoAspek);
/// In an attitude ledger: "Fis3" for the third level.
QString attitudeLevelColumn(const SubjectSlot& slot, int level);
/// In the attitude summary: "Fisn".
QString attitudeMeanColumn(const SubjectSlot& slot);
/// In a report-card record: "FisK", "FisP" or "FisA".
QString reportCardColumn(const SubjectSlot& slot, TestType type);
/// In `Rapor`: by how much the subject exceeds its streaming target, "selisihFis".
QString streamingMarginColumn(const SubjectSlot& slot);

/// In `MataAjaran`: "Target2a" for 11/IPA in the first semester.
QString subjectTargetColumn(const SchoolClass& schoolClass, Semester semester);
/// In `Aspek`: "Kelas2L" for 11/IPA in the first semester.
QString aspectTargetColumn(const SchoolClass& schoolClass, Semester semester);

/// The nine aspects of a personality table, in the order in which they are assessed and printed.
QStringList personalityColumns();

} // namespace sorandi
