#pragma once

#include "planning/planned_tests.h"

namespace sorandi::scoring {

/// The subjects and activities that have tests of these forms, sorted. No forms stand for all.
QStringList testedSubjects(Database& db, const QStringList& forms);

/// The subject's tests of these forms, in all classes and both semesters, in table order.
std::vector<planning::PlannedTest> testsOfSubject(Database& db, const QStringList& forms, const QString& NamaMP);

} // namespace sorandi::scoring
