#pragma once

#include "printing/document.h"

namespace sorandi {

/// Narrows the letters of every text that would come within the clearance of the next text of its line, of a column's
/// rule or of the end of its row's rules, or run off the sheet. Layouts are fixed while names and competencies are as long as the school types them, and a narrow
/// name is better than a cut or overprinted one.
void fitTexts(Page& page, double sheetWidth);

/// Narrows the texts that end beyond `rightEdge`, for a document whose margin is to stay clear.
Document narrowedTo(double rightEdge, Document document);

/// Shrinks a page of a document that has no page break, when it runs past the foot of the sheet: all of it alike,
/// about the middle of its top edge, until its lowest line ends clear of the foot.
Document keptOnSheet(Document document);

/// For a printer that cannot reach the `unprintable` edges of an upright sheet: when any text lies in them, all pages
/// are shrunk alike until the whole sheet is within reach. Any other document keeps its true size and positions.
Document shrunkInside(const QMarginsF& unprintable, Document document);

} // namespace sorandi
