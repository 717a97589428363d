#pragma once

#include "domain/roster.h"
#include "scoring/marking.h"

// The rows of `NilaiTes1` to `NilaiTes7`: one for each test and exam number, shared by all attempts.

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

/// Finds or adds the row of the student's exam number. The conclusions are left for the class report to write.
/// An invalid date keeps that of the row, or gives a new row that of the test.
void storeScore(Database& db, const PlannedTest& test, const Student& student, const IndicatorScores& scores,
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
