/*
 * Lays out the register sheet of a student or an alumnus on a canvas. The two public functions
 * fill a SheetFrame with what differs around the items, and sheetDocument prints the head, both
 * columns, the closing rule, the signature, the picture and the footer. The questions come from
 * sheetColumns, the answers from the optional rows of the RegisterSheet. The canvas carries the
 * cursor and the font from one step to the next, so the order of the calls is part of the layout.
 */
#include "registers/sheets/sheet_print.h"

#include "domain/dates.h"
#include "printing/blocks.h"
#include "registers/sheets/sheet_items.h"
#include "students/parents/parents.h"

namespace sorandi::registers {
namespace {

constexpr double leftColumn = 0.25;
constexpr double rightColumn = 10.25;
// Measured from the column's left edge, not from the label, so answers line up under each other
// whatever the item's indent: at 5.75 in the left column and 15.75 in the right.
constexpr double answerIndent = 5.5;
constexpr double rulesEnd = 23.25;

/// In what the two sheets differ around their items.
struct SheetFrame {
    QString title;
    QString numberLabel;
    // The step down between the title and the number line.
    double numberBelowTitle;
    // The left end of the rule under the columns; its right end is `rulesEnd`.
    double closingRuleStart;
    int roomToSign;
};

double indentOf(Line line)
{
    switch (line) {
    case Line::Numbered:
        return 0.5;
    case Line::ShallowSub:
        return 1;
    case Line::DeepSub:
        return 1.95;
    // Sub, RunOn, Continued and DeathDate share this indent.
    default:
        return 1.2;
    }
}

QString answerOf(const SheetItem& item, const Record& row)
{
    QString answer;
    // A piece with a format names a column in `text`; one without is printed as it stands. Pieces
    // are joined without a separator, so any space or punctuation between two columns has to be a
    // piece itself or come from a format.
    for (const Piece& piece : item.answer)
        answer += piece.format ? piece.format(row[piece.text]) : piece.text;
    return answer;
}

void printItem(Canvas& page, double column, const SheetItem& item, const QString& answer)
{
    const double x = column + indentOf(item.line);
    // Heads and run-on items are printed as one text. The others are two cells, so that the answer
    // starts at its fixed place however long the label is.
    if (item.answer.empty() || item.line == Line::RunOn)
        page.line(x, item.label + answer);
    else
        page.line({{x, item.label}, {column + answerIndent, item.line == Line::Continued ? answer : ": " + answer}});
}

void printSection(Canvas& page, double column, const SheetSection& section, const RegisterSheet& sheet)
{
    page.newLine(section.emptyLinesBefore);
    page.setBold(true);
    page.line(column, section.heading);
    page.setBold(false);

    // Judged by the section's own row. In such a section an item with a row of its own gets the
    // dash as well.
    const bool isUnrecorded = section.isRelative && !(sheet.*section.row);
    for (const SheetItem& item : section.items) {
        // The item's own row goes before the section's. A row that is not recorded becomes an
        // empty Record, so the code below has one to read from in either case.
        const Record row = (sheet.*(item.row ? item.row : section.row)).value_or(Record());
        // For a parent not marked as deceased the line is left out altogether instead of getting a
        // dash.
        if (item.line != Line::DeathDate || row["Hidup"].text() == students::deceased)
            printItem(page, column, item, isUnrecorded ? "-" : answerOf(item, row));
    }
}

/// Returns the y under the column's last line.
double printColumn(Canvas& page, QPointF corner, const std::vector<SheetSection>& sections, const RegisterSheet& sheet)
{
    // An absolute height, so a column starts at its corner wherever the one before it ended.
    page.setY(corner.y());
    for (const SheetSection& section : sections)
        printSection(page, corner.x(), section, sheet);
    return page.y();
}

/// Leaves the cursor where the first heading belongs.
void printHead(Canvas& page, const SheetFrame& frame, const QString& NIS, const SchoolRecord& school)
{
    page.setFont({.face = "Arial Black", .size = 13, .bold = true});
    page.setY(0.2);
    page.newLine();
    page.line(leftColumn, school.Namsek);

    page.setFont({.face = "Arial Black", .size = 12, .bold = true, .underline = true});
    page.put(7, frame.title);
    page.down(frame.numberBelowTitle);
    page.setFont({.size = 10, .bold = true});
    page.line(7.95, frame.numberLabel + NIS);

    page.horizontalRule(leftColumn, rulesEnd, page.y());
    page.horizontalRule(leftColumn, rulesEnd, page.y() + 0.1);
    page.down(0.1);
}

// `sheet.of` chooses the document's name, the sections and the column that the closing rule
// follows, while the frame brings the titles and distances. Both must therefore be for the same
// register.
Document sheetDocument(const SheetFrame& frame, const RegisterSheet& sheet, const SchoolRecord& school, QDate date,
                       const QImage& photo)
{
    const bool isAlumnus = sheet.of == Register::Alumni;
    Canvas page((isAlumnus ? "Buku Induk Alumni " : "Buku Induk Siswa ") + sheet.NIS);
    printHead(page, frame, sheet.NIS, school);

    // Every section begins with an empty line, so each column starts above its first heading.
    page.setFont({.size = 9});
    // Kept before either column is printed, because printing moves the cursor and both columns are
    // placed from this height.
    const double firstHeading = page.y();
    const auto [left, right] = sheetColumns(sheet.of);
    const double leftEnd = printColumn(page, {leftColumn, firstHeading - page.lineHeight()}, left, sheet);
    const double rightEnd = printColumn(page, {rightColumn, firstHeading - 0.4}, right, sheet);
    // An alumnus's sheet is closed 0.5 under its left column, a student's 0.5 under its right. The
    // two ends are not compared, so the layout counts on the measured column being the longer one.
    page.horizontalRule(frame.closingRuleStart, rulesEnd, (isAlumnus ? leftEnd : rightEnd) + 0.5);

    page.newLine();
    signatureBlock(page, {.x = 15.25,
                          .heading = {longDate(date), "KEPALA SEKOLAH,"},
                          .name = school.NamaKasek,
                          .NIP = school.NipKasek,
                          .room = frame.roomToSign});
    // Placed from where the signature block leaves the cursor, so it has to come after that block:
    // with the cursor at 24 the picture's y is 21.7.
    page.picture(photo, 0.75, page.y() - 2.3, 3, 4);
    footer(page);
    return page.finish();
}

} // namespace

Document CetakBukuInduk(const RegisterSheet& sheet, const SchoolRecord& school, QDate date, const QImage& photo)
{
    const SheetFrame frame{.title = "LEMBAR BUKU INDUK SISWA",
                           .numberLabel = "NOMOR INDUK SISWA : ",
                           .numberBelowTitle = 0.65,
                           .closingRuleStart = 0.25,
                           .roomToSign = 2};
    return sheetDocument(frame, sheet, school, date, photo);
}

Document CetakBukuIndukAlumni(const RegisterSheet& sheet, const SchoolRecord& school, QDate date)
{
    const SheetFrame frame{.title = "LEMBAR BUKU INDUK ALUMNI",
                           .numberLabel = "NOMOR INDUK SISWA (DULU) : ",
                           .numberBelowTitle = 0.7,
                           .closingRuleStart = 0.5,
                           .roomToSign = 3};
    return sheetDocument(frame, sheet, school, date, {});
}

} // namespace sorandi::registers
