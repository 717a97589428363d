#pragma once

#include "printing/document.h"
#include "reportcard/attainment/attainment.h"

namespace sorandi::reportcard {

/// The second page: every measured KD with its target and score, on as many sheets as that takes.
Document CetakHalaman2(const ReportCard& card, const std::vector<SubjectAttainment>& subjects);

} // namespace sorandi::reportcard
