/*
 * Supplies the headings, column blocks and number format that the planning documents share. Each
 * function prints from the cursor down, except productAndPageLine, which sets y itself. The other
 * heading parts switch to the bold label font and end in the body font, so what follows can rely
 * on that.
 */
#include "planningdocs/page_parts.h"

namespace sorandi::planningdocs {

void printColumns(Canvas& page, const TextColumns& columns, int leastLines, const std::function<void()>& afterLine)
{
    qsizetype height = leastLines;
    for (const TextColumn& column : columns)
        height = std::max(height, column.lines.size());

    // A line that is blank in all columns is dropped once leastLines is reached. With leastLines 1
    // and three lines of which the second is blank, the third moves up under the first. Columns
    // may differ in length, since value() gives an empty string past the end.
    for (int line = 0; line < height; ++line) {
        const auto hasText = [&](const TextColumn& column) { return !column.lines.value(line).isEmpty(); };
        if (line >= leastLines && std::ranges::none_of(columns, hasText))
            continue;
        for (const TextColumn& column : columns)
            page.put(column.x, column.lines.value(line));
        page.newLine();
        // Called after the line feed, so it sees the y at which the next line would start.
        afterLine();
    }
}

void labelledColumns(Canvas& page, const QStringList& labels, const TextColumns& columns)
{
    page.setFont(labelFont);
    // Labels and columns are paired by position, so there must be at least as many labels as
    // columns.
    for (int index = 0; const TextColumn& column : columns)
        page.put(column.x, labels.at(index++));
    page.newLine();
    page.setFont(bodyFont);
    printColumns(page, columns, 1);
    page.newLine();
}

void competencyColumns(Canvas& page, const QStringList& SK, double x, const QStringList& KD)
{
    labelledColumns(page, {"STANDAR KOMPETENSI : ", "KOMPETENSI DASAR : "}, {{1, SK}, {x, KD}});
}

void dutyHeading(Canvas& page, const QString& title, const Selection& chosen)
{
    page.setFont({.size = 12, .bold = true, .underline = true});
    page.line(1, chosen.Namsek);
    page.newLine();
    page.setUnderline(false);
    page.line(1, title + " : " + chosen.NamaMapel);

    page.setFont(labelFont);
    page.line(1, "KELAS      : " + chosen.Kelas);
    page.line(1, "NAMA GURU  : " + chosen.NamaGuru + " (KODE MP : " + chosen.KodeMP + ")");
    page.setFont(bodyFont);
    page.newLine();
}

void productAndPageLine(Canvas& page, double y)
{
    page.setFont(labelFont);
    page.setY(y);
    page.line({{12, productLine}, {28, printedNumber(page.pageNumber())}});
}

RuledTable landscapeTable(Canvas& page)
{
    return {page, 1, 29};
}

QString printedStandard(Number standard)
{
    return withSignBlank(shortNumber(standard));
}

} // namespace sorandi::planningdocs
