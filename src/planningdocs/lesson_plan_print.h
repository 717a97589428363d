#pragma once

#include "planningdocs/contents.h"
#include "printing/canvas.h"

namespace sorandi::planningdocs {

/// The lesson-and-assessment plan (RPPP): the tests of one KD, at least one, and the questions for each indicator.
Document CetakRPP(const Selection& chosen, const ListedTests& tests);

/// The page header of the plan's earlier layout, which no document uses now.
void CetakJudulRPPLama(Canvas& page, const Selection& chosen, const planning::PlannedTest& test);

} // namespace sorandi::planningdocs
