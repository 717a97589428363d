#pragma once

#include "planning/courses.h"
#include "planning/refusal.h"

#include <array>

// The indicator analysis, `SKBM`. All duties of one subject, variant and class key share it.

namespace sorandi::planning {

/// The ease of the matter, the four kinds of support, and the students' intake.
inline constexpr std::array ratingColumns = {"Kompleksitas", "Peraga",         "Laboratorium",
                                             "Pustaka",      "KompetensiGuru", "Intake"};

/// In the order of ratingColumns. Each runs from 0 to 100; higher is easier or better.
using Ratings = std::array<Number, ratingColumns.size()>;

/// One indicator of a basic competency (KD).
struct AnalysisRow {
    qint64 id = 0; ///< 0 until it is stored.
    QString Semester;
    int NoSK = 0;
    QString UraianSK;
    int NoKD = 0;
    QString UraianKD;
    QString RuangLingkup;
    QString Topik;
    QString Indikator;
    Ratings ratings;
    Number TargetSKBM; ///< As stored; a save works it out anew.
};

using Analysis = std::vector<AnalysisRow>;

/// The indicator's minimum mastery standard: ease, mean support and intake weigh the same. No value while a rating
/// is missing or out of range.
Number masteryStandard(const Ratings& ratings);

/// The rows that meet a condition on the columns of `SKBM`, by default in table order.
Analysis analysisRows(Database& db, const QString& condition, const Parameters& parameters,
                      const QString& order = "rowid");
/// Both semesters, by KD number and then in table order.
Analysis analysisOf(Database& db, const TeachingDuty& duty);
/// One semester, in the same order.
Analysis analysisOf(Database& db, const Course& course);

/// The lowest KD number that neither semester uses; no value when all are taken.
std::optional<int> freeCompetencyNumber(const Analysis& bothSemesters);

/// What saveAnalysisRow would say, without storing anything.
Verdict checkAnalysisRow(Database& db, const Course& course, const AnalysisRow& row);
/// Adds the row, or rewrites the one with its id. A new SK, or a new number or text of the KD, goes to all the KD's
/// rows; a row that changes both number and text moves to another KD.
[[nodiscard]] Verdict saveAnalysisRow(Database& db, const Course& course, const AnalysisRow& row);

/// What deleteAnalysisRow would say, without deleting anything.
Verdict checkAnalysisDeletion(Database& db, const Course& course, qint64 id);
[[nodiscard]] Verdict deleteAnalysisRow(Database& db, const Course& course, qint64 id);

} // namespace sorandi::planning
