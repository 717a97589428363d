#pragma once

#include "domain/numbers.h"
#include "platform/database.h"
#include "platform/progress.h"

// The conclusions that the earlier portfolio print shows beside each score, worked out again for a subject in the
// older score table of a class, against the subject's target.

namespace sorandi::editions {

/// The concept, practice and attitude conclusions of a score; no value for a score in no band.
std::optional<QString> KesimpulanKognitif(Number score, Number target);
std::optional<QString> KesimpulanPraktik(Number score, Number target);
std::optional<QString> KesimpulanSikap(Number score);
/// The comment sentence on a concept score, on the bands of its conclusion; no value for a score in no band.
std::optional<QString> KomentarKognitif(Number score, Number target);

/// The subject's stored target of the class and semester ("SM 1" or "SM 2"). No value when the class or semester is
/// none of the list, so that the caller keeps the one it holds; an empty target when the subject has no row.
std::optional<Number> AmbilTarget(Database& db, const QString& NamaMapel, const QString& Kelas,
                                  const QString& Semester);

/// Rewrites the conclusions of the class's rows of the subject, by their older type, as one transaction. A score in
/// no band, and every score while there is no target, keeps its conclusion. Returns the number of rows, or no value
/// for a class outside the seven codes.
std::optional<int> HitungUlangKesimpulan(Database& db, const QString& NamaMapel, const QString& Kelas, Number target,
                                         const Progress& progress = {});

} // namespace sorandi::editions
