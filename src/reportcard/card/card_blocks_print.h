#pragma once

#include "printing/canvas.h"
#include "reportcard/card/report_card.h"

// What all three pages of the report card begin and end with.

namespace sorandi::reportcard {

/// Heads the first and the third page.
inline const QString resultsTitle = "LAPORAN HASIL BELAJAR SISWA MADRASAH ALIYAH";

/// A canvas whose document is named after the page and the student.
Canvas cardCanvas(const ReportCard& card, int pageNumber);

/// The title at `titleCorner`, then school, student, year and class. The font is 11 bold afterwards.
void identityHeader(Canvas& page, const ReportCard& card, const QString& title, QPointF titleCorner);

struct SignatureStyle {
    double size = 10;
    /// The date is bold in any case.
    bool bold = true;
    /// Takes less height, for the page that is nearly full.
    bool compact = false;
};

/// Place and date, and the signatures of the guardian, the head of school and the homeroom teacher.
void cardSignatures(Canvas& page, const ReportCard& card, const SignatureStyle& style);

/// Ends the document with the footer at `footerY`, or under the signatures where these reach that far.
Document finishCard(Canvas& page, double footerY);

} // namespace sorandi::reportcard
