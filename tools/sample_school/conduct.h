#pragma once

#include "domain/semester.h"
#include "sample_school/sample_school.h"

namespace sorandi::sample {

/// What the homeroom teachers of the class note in a semester: absences, behaviour and personality.
void recordConduct(Database& db, const SchoolClass& schoolClass, Semester semester);

} // namespace sorandi::sample
