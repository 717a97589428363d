#pragma once

#include "editions/reportcard/older_learning_results.h"
#include "printing/document.h"

// The pages of the older report card, each a document of its own.

namespace sorandi {
class Canvas;
}

namespace sorandi::editions {

/// Title, the student and his school, year, registration line and class; the font is 11 bold afterwards.
void olderIdentityBlock(Canvas& page, const OlderCard& card, const QString& title, double titleX,
                        const QString& registration);

/// Place and date, and the signatures of the guardian, the head of school and the homeroom teacher, 1 cm down.
void olderSignatures(Canvas& page, const OlderCard& card);

/// "LAPORAN HASIL BELAJAR": the table of marks, and in the second semester the conclusion.
Document CetakHalaman1(const OlderCard& card, const OlderLearningResults& results);

} // namespace sorandi::editions
