#pragma once

#include "printing/document.h"
#include "results/test_report/test_results.h"

namespace sorandi::results {

/// Stands before an indicator's number at the head of its column: "IK.", "UK." or "SK.".
QString indicatorPrefix(TestType type);

/// One test by indicator, with a diagnosis for each student and a conclusion and advice for the class.
Document CetakLaporan(const TestReport& report);

} // namespace sorandi::results
