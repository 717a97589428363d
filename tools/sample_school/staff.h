#pragma once

#include "sample_school/sample_school.h"

namespace sorandi::sample {

/// What the register of teachers says that the counsellor does.
inline const QString counsellorsWork = "Bimbingan dan Konseling";

/// The places, the school's record, its attendance rule, its choice of subjects and the parents' professions.
void foundSchool(Database& db);

/// The teachers and the office with their photos, duties and passwords, and the administrator.
void appointStaff(Database& db, const QString& folder, const Size& size);

} // namespace sorandi::sample
