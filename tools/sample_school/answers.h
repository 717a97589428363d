#pragma once

#include "domain/roster.h"
#include "planning/planned_tests.h"

// How the students do. Each has an ability, a diligence and a gift for each subject, which last all year.

namespace sorandi::sample {

/// From 0 to 1. It shows in attitude tests, absences and personality.
double diligenceOf(const Student& student);

/// Writes `<KodeTes>.xls` into the folder, with a row of answers for each student.
void writeAnswerWorkbook(const QString& folder, const planning::PlannedTest& test,
                         const std::vector<planning::TestItem>& items, const std::vector<Student>& students);

} // namespace sorandi::sample
