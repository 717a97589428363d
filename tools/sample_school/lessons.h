#pragma once

#include "planning/courses.h"
#include "planning/planned_tests.h"

// What a teacher plans before the semester begins.

namespace sorandi::sample {

/// Analyses the course's competencies and plans its tests with their items: over the year, one or more of every
/// form that the subject has. Returns them in the order in which they are sat.
std::vector<planning::PlannedTest> planCourse(Database& db, const planning::Course& course);

/// Plans a multiple-choice test at the end of the year, on the course's last competency.
planning::PlannedTest planFinalTest(Database& db, const planning::Course& course, const QString& KodeTes);

} // namespace sorandi::sample
