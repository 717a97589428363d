#pragma once

#include "editions/reportcard/older_appendix.h"
#include "editions/reportcard/older_attainment.h"
#include "editions/reportcard/older_learning_results.h"
#include "printing/document.h"

// The pages of the older report card, each a document of its own.

namespace sorandi {
class Canvas;
}

namespace sorandi::editions {

/// Title, the student and his school, year, registration line and class; the font is 11 bold afterwards.
void olderIdentityBlock(Canvas& page, const OlderCard& card, const QString& title, double titleX);

/// How far below the last text the signatures begin, and how much room is left for signing.
struct SignatureSpacing {
    double gap = 1;
    bool boldDate = true;
    int emptyLines = 4;
};

/// Place and date, and the signatures of the guardian, the head of school and the homeroom teacher.
void olderSignatures(Canvas& page, const OlderCard& card, const SignatureSpacing& spacing = {});

/// "LAPORAN HASIL BELAJAR": the table of marks, and in the second semester the conclusion.
Document CetakHalaman1(const OlderCard& card, const OlderLearningResults& results);

/// "LAPORAN KETERCAPAIAN KOMPETENSI": each subject with its target and its comment lines, or in the aspect form its
/// aspects with their mastery texts.
Document CetakHalaman2(const OlderCard& card, const OlderAttainment& attainment);

/// "LAMPIRAN LAPORAN HASIL BELAJAR": activities, absences and behaviour.
Document CetakHalaman3(const OlderCard& card, const OlderAppendix& appendix);

} // namespace sorandi::editions
