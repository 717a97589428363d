/*
 * Lays out the table of competencies sheet by sheet. PagedList calls back to draw the head of a
 * new sheet and the column separators of a finished one, and both callbacks share the height of
 * the current table's top rule. Subjects are printed one after another, each checking first
 * whether it may still begin on the sheet, and the signatures follow the last one.
 */
#include "reportcard/attainment/attainment_print.h"

#include "printing/paged_list.h"
#include "reportcard/card/card_blocks_print.h"

// Each piece of the table ends with a rule and leaves the cursor on it, so a sheet can be closed after any of them.

namespace sorandi::reportcard {
namespace {

constexpr double left = 2;
constexpr double right = 20;
constexpr double competencyColumn = 6.25;
constexpr double underRule = 0.2;
/// No subject begins below this height, taken in whole centimetres.
constexpr int lowestStart = 20;
constexpr double bottom = 28.5;

/// Returns the height of the table's top rule.
double KopHalaman2(Canvas& page, const ReportCard& card)
{
    // The head of every sheet repeats the student's particulars, so that a loose sheet can still
    // be attributed.
    identityHeader(page, card, "LAPORAN KETERCAPAIAN KOMPETENSI MADRASAH ALIYAH", {6.5, 1});
    const double top = page.y() + 0.4;
    page.horizontalRule(left, right, top);
    page.horizontalRule(left, right, top + 0.1);
    page.down(0.1);
    page.setSize(10);
    page.line({{2, "No."},
               {2.75, "Mata Pelajaran"},
               {6.5, "Kompetensi Dasar"},
               {14.75, "SKM"},
               {16.5, "Nilai"},
               {18, "Keterangan"}});
    page.horizontalRule(left, right, page.y() + 0.5);
    // Sets the whole font, not just the size, so that the rows do not inherit the style of the
    // head.
    page.setFont({.size = 9});
    return top;
}

// The separators run from the top rule down to the cursor, so this must be called while the cursor
// is still on the last rule of the table.
void GarisTabelKetercapaian(Canvas& page, double top)
{
    page.separators({competencyColumn, 14.5, 16.25, 17.75}, top, page.y());
}

QString percentage(Number value)
{
    return value ? printedWhole(value) + " %" : "--";
}

void CetakBarisKD(Canvas& page, const CompetencyResult& competency)
{
    const QStringList lines = page.PecahBaris(competency.KD, 52, 5);
    page.line({{6.5, lines.first()},
               {14.75, percentage(competency.target)},
               {16.5, percentage(competency.score)},
               {18, competency.mastered ? "Sudah Tuntas" : "Belum Tuntas"}});
    // Empty pieces are passed over and take no height.
    for (const QString& line : lines.sliced(1))
        if (!line.isEmpty())
            page.line(6.5, line);
    // The rule starts at the competency column, leaving the number and name columns open across
    // all KDs of a subject.
    page.horizontalRule(competencyColumn, right, page.y() + 0.1);
}

/// The first KD stands on the open line, and always fits: a subject begins well above the bottom.
void CetakDaftarKD(Canvas& page, PagedList& sheets, std::span<const CompetencyResult> competencies)
{
    // The list must not be empty; CetakKetercapaian() prints a placeholder row in that case and
    // does not call this.
    CetakBarisKD(page, competencies.front());
    for (const CompetencyResult& competency : competencies.subspan(1))
        sheets.block([&] {
            page.down(underRule);
            CetakBarisKD(page, competency);
        });
    // Extends the last KD's partial rule over the full width, at the same height, to close the
    // subject.
    page.horizontalRule(left, right, page.y());
}

void CetakKetercapaian(Canvas& page, PagedList& sheets, const SubjectAttainment& attainment)
{
    const RowSubject& subject = attainment.row.subject;
    const QString nameAndTarget = subject.secondLine + " (" + shortNumber(subject.target) + ")";

    // The height is rounded first: at 20.1 the sum is 20.3, which rounds to 20 and stays on the
    // sheet, while at 20.4 it is 20.6, which rounds to 21 and starts a new one.
    if (roundToEven(page.y() + underRule) > lowestStart)
        sheets.breakPage();
    page.down(underRule);
    page.put(2, attainment.row.label());
    page.put(2.75, subject.firstLine);
    if (attainment.competencies.empty()) {
        page.line({{6.5, "Belum ada pengukuran terhadap Kompetensi Dasar"}, {14.75, "--"}, {16.5, "--"}, {18, "--"}});
        page.line(2.75, nameAndTarget);
        page.horizontalRule(left, right, page.y() + 0.1);
    } else {
        page.newLine();
        // The line is left open, so the first KD starts level with the second line of the name.
        page.put(2.75, nameAndTarget);
        CetakDaftarKD(page, sheets, attainment.competencies);
    }
}

// The separators come first, since the lines after them move the cursor off the table.
void TandaTanganHalaman2(Canvas& page, const ReportCard& card, double tableTop)
{
    GarisTabelKetercapaian(page, tableTop);
    page.newLine();
    cardSignatures(page, card, {.bold = false});
}

} // namespace

Document CetakHalaman2(const ReportCard& card, const std::vector<SubjectAttainment>& subjects)
{
    Canvas page = cardCanvas(card, 2);
    // Written whenever a sheet is opened and read through a reference when it is closed or signed,
    // so the separators start at the top rule of the sheet they are on.
    double tableTop = 0;
    PagedList sheets(page, {.openPage = [&] { tableTop = KopHalaman2(page, card); },
                            .closePage = [&] { GarisTabelKetercapaian(page, tableTop); },
                            .bottom = bottom});
    for (const SubjectAttainment& subject : subjects)
        CetakKetercapaian(page, sheets, subject);
    sheets.block([&] { TandaTanganHalaman2(page, card, tableTop); });
    return finishCard(page, bottom);
}

} // namespace sorandi::reportcard
