#pragma once

#include "domain/roster.h"
#include "scoring/marking.h"

// The rows of `NilaiTes1` to `NilaiTes7`: one for each test and exam number, shared by all attempts. Class coding
// carries a student's rows to a new number, but an older file may keep a row under an earlier one, so the rows are
// found by NIS.

namespace sorandi::scoring {

/// What storing a score does to the row's count of remedial attempts.
enum class Attempt {
    First,      ///< "Perdana": back to none.
    Remedial,   ///< One more.
    Correction, ///< Nothing; a row that is new is a first attempt.
};

/// "Perdana" and "Remedial", in the order of Attempt.
QStringList attemptTexts();

/// False for "-", which a student has until the class is coded, and for a leaver's "EX".
bool isExamNumber(const QString& NoPeserta);

/// A student, or an exam number that nobody in the class has, with the row that takes its scores of a test.
struct ScorePlace {
    Student student; ///< With the NIS "-" for a number that nobody has.
    /// No value for a new row. Else the student's own, found by NIS, or one without a student under the number.
    std::optional<Record> row;
};

/// The rows of one test under one duty in a score table, which the earlier editions choose by their own rules.
struct ScoreRows {
    QString table;
    QString KodeMP;
    QString KodeTes;
};

/// Where the scores go. Refused when the number's row is another student's, whose score would be replaced.
OrRefusal<ScorePlace> placeOfScore(Database& db, const PlannedTest& test, const Student& student);
OrRefusal<ScorePlace> placeOfScore(Database& db, const ScoreRows& rows, const Student& student);

/// Writes the values into the row of the place, or a new one, with the student's present number, unless another row
/// of the test holds it or the student has none: then a row of an earlier number keeps its own.
void writeScoreRow(Database& db, const ScoreRows& rows, const ScorePlace& place, Assignments values);

/// Stores into the row of the place, or a new one. The conclusions are left for the class report to write.
/// An invalid date keeps that of the row, or gives a new row that of the test.
void storeScore(Database& db, const PlannedTest& test, const ScorePlace& place, const IndicatorScores& scores,
                Attempt attempt, QDate date = {});

/// A student of a group with what is stored for one test.
struct StudentScore {
    Student student;
    std::optional<IndicatorScores> scores; ///< No value without a row.
    int Jumrem = 0;
};

/// Every student of the parallel group, by exam number.
std::vector<StudentScore> scoresOfGroup(Database& db, const PlannedTest& test, const QString& Pararel);

/// Scores that a teacher has typed for one student.
struct ScoreEntry {
    QString NIS;
    /// One for each indicator. No value keeps the stored score, which an import may have changed meanwhile.
    std::vector<Number> scores;
    bool remedial = false;
};

/// The stored scores, or zeros, with the entry's own in their place.
IndicatorScores scoresAfter(const ScoreEntry& entry, const std::optional<IndicatorScores>& stored);

/// Stores all the entries or none.
[[nodiscard]] Verdict saveEntries(Database& db, const QString& KodeTes, const std::vector<ScoreEntry>& entries);

} // namespace sorandi::scoring
