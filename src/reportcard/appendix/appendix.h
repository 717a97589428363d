#pragma once

#include "conduct/attendance/attendance.h"
#include "reportcard/appendix/activities.h"
#include "reportcard/appendix/decision.h"
#include "reportcard/appendix/personality.h"

namespace sorandi::reportcard {

/// All that the third page tells.
struct Appendix {
    Extracurriculars extracurriculars;
    conduct::DaysAbsent absences;
    std::vector<PersonalityRemark> personality;
    std::optional<Decision> decision;
};

/// Works out the third page, and stores the programme advice and the decision in `Rapor`. The decision rests on the
/// counts that the latest first page stored, of whichever semester.
Appendix prepareAppendix(Database& db, const ReportCard& card);

} // namespace sorandi::reportcard
