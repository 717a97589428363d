/*
 * Draws the first page from top to bottom on one Canvas: heading, marks table, comment box and
 * signatures, each placed below the one before. The table's upright rules come after its rows,
 * since their lower end is known only then; tableHead hands on their upper ends in HeadRules.
 * Means arrive unrounded and are rounded here, cell by cell.
 */
#include "reportcard/learning/learning_results_print.h"

#include "reportcard/card/card_blocks_print.h"
#include "reportcard/learning/words.h"

namespace sorandi::reportcard {
namespace {

constexpr double left = 1.75;
constexpr double right = 19.75;

/// The heights at which the table's upright rules begin.
struct HeadRules {
    double top = 0;
    double underMarksTitle = 0;
};

// Leaves the new size set and does not end the line, which is why tableHead goes back to 11 before
// the page.line that follows.
void headText(Canvas& page, double x, double size, const QString& text)
{
    page.setSize(size);
    page.put(x, text);
}

HeadRules tableHead(Canvas& page)
{
    HeadRules rules{.top = page.y() + 0.4};
    page.horizontalRule(left, right, rules.top);
    page.horizontalRule(left, right, rules.top + 0.1);

    headText(page, 6.25, 9, "Standar");
    page.setSize(11);
    page.line({{2, "No."}, {2.75, "Mata Pelajaran"}, {11, "NILAI HASIL BELAJAR"}});
    // The rules at 13.1 and 17.85 start here, so that they do not cut through the title just
    // printed.
    rules.underMarksTitle = page.y();
    page.horizontalRule(8.25, right, page.y());

    headText(page, 6.25, 9, "Ketuntasan");
    page.setSize(11);
    page.line({{8.5, "Pengetahuan dan"}, {13.35, "Praktik"}, {18.1, "Sikap/"}});
    headText(page, 6.25, 9, "Minimal");
    page.setSize(11);
    page.line({{8.5, "Pemahaman Konsep"}, {18.1, "Minat"}});
    // Starts at 6, so the number and subject columns, which have no subheading, stay open.
    page.horizontalRule(6, right, page.y());

    page.setSize(9);
    page.line({{6.5, "Angka"}, {8.5, "Angka"}, {9.75, "Huruf"}, {13.35, "Angka"}, {14.6, "Huruf"}, {18.1, "Predikat"}});
    page.horizontalRule(left, right, page.y() + 0.2);
    return rules;
}

void conceptCells(Canvas& page, const SubjectResult& result)
{
    // No concept mean at all leaves both cells blank, unlike a mean of 0.
    if (!result.conceptMean)
        return;
    const int mark = roundToEven(*result.conceptMean);
    // In rows 8 and 9 a mark of 0 is printed as a number, with the "-" that Terbilang gives for
    // it; elsewhere it shows "--" twice. A mean of 0.4 rounds to 0 and is treated the same way.
    const bool writesZeroOut = result.row.number == 8 || result.row.number == 9;
    const bool marked = mark > 0 || writesZeroOut;
    page.put(8.5, marked ? printedNumber(mark) : "--");
    page.put(9.75, marked ? Terbilang(mark) : "--");
}

void practiceCells(Canvas& page, const SubjectResult& result)
{
    // An empty mean counts as 0 here, so civics, for which resultOf gives no practice, shows "--"
    // rather than blank cells.
    const int mark = roundToEven(result.practiceMean.value_or(0));
    page.put(13.5, mark > 0 ? QString::number(mark) : "--");
    page.put(14.6, mark > 0 ? Terbilang(mark) : "--");
}

void CetakBaris(Canvas& page, const SubjectResult& result)
{
    const RowSubject& subject = result.row.subject;
    const Predicate attitude = Predikat(result.attitudeLetter);
    page.down(0.1);
    page.put(2, result.row.label());
    page.put(2.75, subject.firstLine);
    page.put(6.75, withSignBlank(shortNumber(subject.target)));
    conceptCells(page, result);
    practiceCells(page, result);
    page.line(18.1, attitude.firstLine);
    // Printed even when both texts are empty, so that a row takes two lines in either case.
    page.line({{2.75, subject.secondLine}, {18.1, attitude.secondLine}});
    page.horizontalRule(left, right, page.y() + 0.1);
}

// Call this straight after the last row, while page.y() is still the foot of the table.
void GarisTabelNilai(Canvas& page, const HeadRules& rules)
{
    page.separators({left, 6, 8.25, right}, rules.top, page.y());
    page.separators({13.1, 17.85}, rules.underMarksTitle, page.y());
}

void CetakNilaiMapel(Canvas& page, const std::vector<SubjectResult>& subjects)
{
    const HeadRules rules = tableHead(page);
    page.setFont({.size = 9});
    for (const SubjectResult& result : subjects)
        CetakBaris(page, result);
    GarisTabelNilai(page, rules);
}

void commentBox(Canvas& page, const QStringList& comments)
{
    page.setFont({.size = 9, .bold = true});
    page.down(0.4);
    page.line(2, "Komentar Guru/Wali Kelas :");
    page.down(0.01);
    // Taken below the title, so the box encloses the comments alone. It is drawn after them, when
    // their number has settled its height.
    const double top = page.y();
    for (const QString& comment : comments)
        page.line(2, comment);
    page.box(left, top, right, page.y() + 0.2);
}

} // namespace

Document CetakHalaman1(const ReportCard& card, const LearningResults& results)
{
    Canvas page = cardCanvas(card, 1);
    identityHeader(page, card, resultsTitle, {5.5, 0.5});
    CetakNilaiMapel(page, results.subjects);
    commentBox(page, results.comments.printedFor(card.schoolClass.programme));
    page.newLine();
    cardSignatures(page, card, {.compact = true});
    return finishCard(page, 28);
}

} // namespace sorandi::reportcard
