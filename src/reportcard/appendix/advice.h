#pragma once

#include "domain/numbers.h"
#include "reportcard/card/student_ledgers.h"

namespace sorandi::reportcard {

/// How a student stands towards one programme.
struct ProgrammeFit {
    /// Every key subject reaches its target.
    bool advised = false;
    /// Of the key subjects' concept means; no value when one of them has none.
    Number mean;
};

struct ProgrammeAdvice {
    ProgrammeFit IPA;
    ProgrammeFit IPS;
    ProgrammeFit IPB;
};

/// Judges the student's concept means by the streaming criteria, and stores advice, margins and means in `Rapor`.
ProgrammeAdvice adviseProgrammes(Database& db, const ReportCard& card, const StudentLedgers& ledgers);

} // namespace sorandi::reportcard
