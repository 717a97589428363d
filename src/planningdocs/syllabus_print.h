#pragma once

#include "planningdocs/contents.h"
#include "printing/canvas.h"

namespace sorandi::planningdocs {

/// The syllabus: the tests of one KD, at least one, with each indicator's problem and learning experience.
Document CetakSilabus(const Selection& chosen, const ListedTests& tests);

/// A blank row of the syllabus's earlier layout, which no document uses now.
void CetakBarisSilabusLama(Canvas& page);

} // namespace sorandi::planningdocs
