#pragma once

#include "printing/document.h"
#include "reportcard/appendix/appendix.h"

namespace sorandi::reportcard {

/// The third page: extracurricular activities, absences, personality and the conclusion.
Document CetakHalaman3(const ReportCard& card, const Appendix& appendix);

} // namespace sorandi::reportcard
