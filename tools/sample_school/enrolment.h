#pragma once

#include "sample_school/sample_school.h"

namespace sorandi::sample {

/// A dozen students of earlier years, who have left and gone on to study and work.
void recordAlumni(Database& db);

/// This year's students with their photos, families and exam numbers.
void enrolStudents(Database& db, const QString& folder, const Size& size);

} // namespace sorandi::sample
