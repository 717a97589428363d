#pragma once

#include "reportcard/appendix/activities.h"
#include "reportcard/appendix/decision.h"
#include "reportcard/appendix/personality.h"

namespace sorandi::reportcard {

/// Days of the card's semester, in the student's present class and group.
struct Absences {
    int Sakit = 0; ///< Ill.
    int Ijin = 0;  ///< With leave.
    int Alpa = 0;  ///< Without.
};

/// All that the third page tells.
struct Appendix {
    Extracurriculars extracurriculars;
    Absences absences;
    std::vector<PersonalityRemark> personality;
    std::optional<Decision> decision;
};

/// Works out the third page, and stores the programme advice and the decision in `Rapor`. The decision rests on the
/// counts that the latest first page stored, of whichever semester.
Appendix prepareAppendix(Database& db, const ReportCard& card);

} // namespace sorandi::reportcard
