#pragma once

#include "planningdocs/selection.h"
#include "printing/blocks.h"

// What the planning documents have in common. All are set in Arial 11.

namespace sorandi::planningdocs {

inline const Font bodyFont{.size = 11};
inline const Font labelFont{.size = 11, .bold = true};

/// The lines of a wrapped text, or a single value, with the x at which they stand.
struct TextColumn {
    double x = 0;
    QStringList lines;
};

using TextColumns = std::vector<TextColumn>;

/// Prints the columns side by side: the first `leastLines` lines in any case, the others where they have text.
/// `afterLine` may turn the page.
void printColumns(
    Canvas& page, const TextColumns& columns, int leastLines, const std::function<void()>& afterLine = [] {});

/// In a page header: bold labels, the columns under them, and an empty line.
void labelledColumns(Canvas& page, const QStringList& labels, const TextColumns& columns);

/// The SK at the left margin and the KD at `x`, under their labels.
void competencyColumns(Canvas& page, const QStringList& SK, double x, const QStringList& KD);

/// The school, the title with the subject, the class, the teacher and an empty line, from the cursor down.
void dutyHeading(Canvas& page, const QString& title, const Selection& chosen);

/// The product line and the page number on a sheet that lies across.
void productAndPageLine(Canvas& page, double y);

/// A table that spans a sheet that lies across.
RuledTable landscapeTable(Canvas& page);

/// A standard or a rating, with the sign's blank and at most two decimals.
QString printedStandard(Number standard);

} // namespace sorandi::planningdocs
