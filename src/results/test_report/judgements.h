#pragma once

#include "domain/numbers.h"
#include "domain/test_types.h"

// The words with which one test's scores are judged. A value in no band of its scale is judged "-".
// Attitude scores have fixed bands, and ignore the target.

namespace sorandi::results {

/// The texts of the mastery scale itself, and of the attitude conclusion; no value for a score in no band.
std::optional<QString> conceptConclusion(Number score, Number target);
std::optional<QString> attitudeConclusion(Number score);

/// The conclusion that is stored with a score, for the portfolio.
QString KesimpulanKonsep(double score, Number target);
QString KesimpulanPraktik(double score, Number target);
QString KesimpulanSikap(double score);

struct Diagnosis {
    QString text;
    QString letter; ///< Of an attitude score that has one.
};

/// Of a student's test score.
Diagnosis DiagnosaSiswa(TestType type, double score, Number target);

/// Of an indicator's class mean, against the target of the whole test.
QString KeteranganIndikator(TestType type, double mean, Number target);

struct Advice {
    QString sKesimpulan;
    QString sSaran;
};

/// Of the test's class mean.
Advice SaranKelas(TestType type, double mean, Number target);

} // namespace sorandi::results
