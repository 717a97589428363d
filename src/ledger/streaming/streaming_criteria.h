#pragma once

#include "domain/streaming.h"
#include "platform/progress.h"

// Setting what a programme demands, and working out how the students of grade 10 stand in its key subjects.

namespace sorandi::ledger {

/// Only this class is streamed.
inline const QString streamedClass = "10";

/// Sets `TargetSKBM` of all nine key subjects to what the catalogue holds for grade 10 in this semester.
void refreshKeyTargets(Database& db, Semester semester);

/// Makes each student's value of the subject in the semester ledger the mean of the positive concept and practice
/// scores of both semesters. A student without such a score keeps the posted value.
void HitungNilaiJurusan(Database& db, const SubjectSlot& subject, Semester semester, const Progress& progress);

/// For each key subject: makes its target, here and in the catalogue, the rounded mean of the positive targets of its
/// tests of both semesters, and works out the students' values. Targets are derived in the mastery mode only: in the
/// other the run stops at the first subject that has such tests, and returns its name.
std::optional<QString> HitungUlangTarget(
    Database& db, Programme programme, Semester semester, StreamingMode mode,
    const Progress& progress = [](int, int) {});

/// The report card judges by the mode stored here.
void storeMode(Database& db, Programme programme, StreamingMode mode);

/// The school may demand more than mastery of a key subject, but not less.
bool isAcceptableThreshold(const KeySubject& subject, double threshold);

/// Stores a threshold for each key subject, or nothing: then it returns the position of the first unacceptable one.
std::optional<std::size_t> storeThresholds(Database& db, Programme programme, const std::vector<double>& thresholds);

} // namespace sorandi::ledger
