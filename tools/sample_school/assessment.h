#pragma once

#include "domain/semester.h"
#include "sample_school/sample_school.h"

namespace sorandi::sample {

/// Every teacher of the class plans the semester's tests, imports and scores their workbooks, holds remedials, and
/// posts each group's marks. Only the workbook of the unscored test is left in the folder.
void assessSemester(Database& db, const QString& folder, const SchoolClass& schoolClass, Semester semester);

} // namespace sorandi::sample
