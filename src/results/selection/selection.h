#pragma once

#include "domain/filter.h"
#include "domain/subjects.h"
#include "domain/test_types.h"
#include "platform/database.h"

namespace sorandi::results {

/// What one subject report covers: the tests of one type, aspect and KD that a parallel group has sat.
struct Selection {
    Subject subject;  ///< With `NoMP` 0 for a name that the catalogue does not hold.
    QString NamaMP;   ///< What the tests are filed under: the subject's name, or the activity's.
    QString Ekstensi; ///< The code of the subject or of its variant.
    SchoolClass schoolClass;
    QString Pararel;
    Semester semester = Semester::First;
    TestType type = TestType::Concept;
    QString Aspek;
    QString SK;
    QString KD;
};

} // namespace sorandi::results
