#pragma once

#include "common/driver.h"
#include "domain/roster.h"
#include "planning/planned_tests.h"

// The keys with which a teacher gets a window of the sample school ready to print, for group A in the second
// semester. Each opens its window, and leaves the printing itself to the caller.

namespace sorandi::sample {

/// The student of group A whose documents are shown.
Student shownStudent(Database& db, const QString& Kelas);

Teacher homeroomTeacher(Database& db, const QString& Kelas);

/// The last scored test of that type in physics, class 10.
planning::PlannedTest shownTest(Database& db, TestType type);

void chooseSubjectReport(tools::Driver& user, const planning::PlannedTest& test);
void chooseClassLedger(tools::Driver& user, const QString& Kelas, const Teacher& homeroom);
/// In physics.
void choosePortfolio(tools::Driver& user, const Student& student);
void chooseReportCard(tools::Driver& user, const Student& student, const Teacher& homeroom);

/// In the windows of the cover and of the report card, which offer their pages once "&Cetak" is pressed for the first.
void printPage(tools::Driver& user, int index);

} // namespace sorandi::sample
