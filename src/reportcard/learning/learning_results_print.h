#pragma once

#include "printing/document.h"
#include "reportcard/learning/learning_results.h"

namespace sorandi::reportcard {

/// The first page: each subject's target and marks, in figures and in words, and the comments.
Document CetakHalaman1(const ReportCard& card, const LearningResults& results);

} // namespace sorandi::reportcard
