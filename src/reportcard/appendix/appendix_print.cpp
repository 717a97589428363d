/*
 * Prints the card's third page from a finished Appendix: three tables, the decision if there is
 * one, and the signatures. Each table follows the same path: tableHead returns the height of its
 * top rule, tableRow moves the cursor down row by row, and GarisTabelLampiran draws the vertical
 * lines last, when the table's height is known. Nothing here reads the database.
 */
#include "reportcard/appendix/appendix_print.h"

#include "reportcard/card/card_blocks_print.h"

namespace sorandi::reportcard {
namespace {

constexpr double left = 1.75;
constexpr double right = 19.75;
constexpr double numberColumn = 2;
constexpr double itemColumn = 2.75;
constexpr double remarkColumn = 8.25;
/// Between a rule and the text above or below it.
constexpr double padding = 0.2;

struct TableHead {
    QString title;
    QString items;
    QString remarks;
    // Of the column heads only; the title is set in 11 points and the rows in 9.
    double size = 9;
};

/// Returns the height of the table's top rule, and leaves the cursor on the rule under the heads.
double tableHead(Canvas& page, const TableHead& head)
{
    page.setFont({.size = 11, .bold = true});
    page.line(left, head.title);
    const double top = page.y();
    page.horizontalRule(left, right, top);
    page.horizontalRule(left, right, top + 0.1);
    // Measured from the saved `top`, which puts the heads 0.3 under the lower line of the double
    // rule.
    page.setY(top + 0.4);
    page.setSize(head.size);
    page.line({{numberColumn, "No."}, {itemColumn, head.items}, {remarkColumn, head.remarks}});
    page.horizontalRule(left, right, page.y() + padding);
    page.setFont({.size = 9});
    return top;
}

void tableRow(Canvas& page, const std::vector<std::vector<Cell>>& lines)
{
    // Sets the text off from the rule above, on which the head or the row before it has left the
    // cursor.
    page.down(padding);
    for (const std::vector<Cell>& cells : lines)
        page.line(cells);
    page.horizontalRule(left, right, page.y() + padding);
}

void GarisTabelLampiran(Canvas& page, double top)
{
    // Reaches from the top rule down to the cursor, so it has to be called right after the last
    // row, before anything else moves the cursor.
    page.separators({left, 8, right}, top, page.y());
}

QString activityText(const ActivityResult& activity)
{
    // Without a standard the text ends in "= )".
    const QString standard = activity.SKBM ? QString::number(roundToEven(*activity.SKBM)) : QString();
    return activity.NamaEksKul + "   (Nilai = " + QString::number(roundToEven(activity.mean)) +
           ";   Standar Ketuntasan Minimal = " + standard + ")";
}

/// The name and under it the target at the left, the activities one under another at the right.
std::vector<std::vector<Cell>> groupLines(const GroupResult& group)
{
    std::vector<std::vector<Cell>> lines = {{{numberColumn, printedNumber(group.number)}, {itemColumn, group.name}}};
    for (std::size_t index = 0; index < group.activities.size(); ++index) {
        const ActivityResult& activity = group.activities[index];
        // The first activity joins the line with the group's name. If it carries the target, that
        // adds a second line, which the second activity then shares; otherwise this makes the
        // line. Taking the larger size keeps a target line from being cut off.
        lines.resize(std::max(lines.size(), index + 1));
        lines[index].push_back({remarkColumn, activityText(activity)});
        if (activity.carriesGroupTarget)
            lines.push_back({{itemColumn, "SKM  = " + printedNumber(group.target)}});
    }
    return lines;
}

void CetakEkstrakurikuler(Canvas& page, const Extracurriculars& extracurriculars)
{
    const double top = tableHead(page, {"KEGIATAN EKSTRA KURIKULER", "Jenis Kegiatan", "Keterangan", 11});
    std::vector<std::vector<Cell>> lines;
    for (const GroupResult& group : extracurriculars.groups)
        std::ranges::move(groupLines(group), std::back_inserter(lines));
    // Where groups are named but the student has taken none, `lines` is empty and an empty row is
    // still printed. Without named groups the table is only its heads.
    if (extracurriculars.offered)
        tableRow(page, lines);
    GarisTabelLampiran(page, top);
}

void CetakKetidakhadiran(Canvas& page, const conduct::DaysAbsent& absences)
{
    page.newLine();
    const double top = tableHead(page, {"KETIDAK HADIRAN", "Alasan Ketidakhadiran", "Keterangan/Lama"});
    const auto row = [&](const QString& number, const QString& reason, int days) {
        // The unit is a cell of its own at 9, so it lines up whatever the number of digits.
        tableRow(page,
                 {{{numberColumn, number}, {itemColumn, reason}, {remarkColumn, printedNumber(days)}, {9, "hari"}}});
    };
    row("1.", "Sakit", absences.Sakit);
    row("2.", "Izin", absences.Ijin);
    row("3.", "Tanpa keterangan", absences.Alpa);
    GarisTabelLampiran(page, top);
}

void CetakKepribadian(Canvas& page, const std::vector<PersonalityRemark>& remarks)
{
    static const QStringList numbers = {" 1.", " 2.", " 3.", " 4.", " 5.", " 6.", " 7.", " 8.", "9."};
    page.newLine(2);
    const double top = tableHead(page, {"KEPRIBADIAN", "Kepribadian", "Keterangan"});
    // Beyond the ninth remark value() returns an empty string, so a tenth would be printed without
    // a number.
    for (int index = 0; const auto& [aspect, sentence] : remarks)
        tableRow(page, {{{numberColumn, numbers.value(index++)}, {itemColumn, aspect}, {remarkColumn, sentence}}});
    GarisTabelLampiran(page, top);
}

void CetakKesimpulan(Canvas& page, const Decision& decision)
{
    using enum Decision::Ground;
    const bool advises = decision.ground == AdvisedProgrammes;
    page.newLine(decision.ground == ProgrammeSubjects ? 2 : 1);
    // The empty lines above are already taken, so a decision without a heading still moves the
    // signatures down, though none of its lines is printed.
    if (decision.heading.isEmpty())
        return;
    page.setFont({.size = advises ? 9.0 : 11.0, .bold = true, .underline = true});
    page.line(2, decision.heading);
    if (advises)
        page.newLine();
    // Back to 11 points without the underline: the smaller size for advised programmes is for the
    // heading alone.
    page.setFont({.size = 11, .bold = true});
    for (const QString& line : decision.lines)
        page.line(2, line);
}

} // namespace

Document CetakHalaman3(const ReportCard& card, const Appendix& appendix)
{
    Canvas page = cardCanvas(card, 3);
    identityHeader(page, card, resultsTitle, {5, 1});
    page.newLine(2);
    CetakEkstrakurikuler(page, appendix.extracurriculars);
    CetakKetidakhadiran(page, appendix.absences);
    CetakKepribadian(page, appendix.personality);
    if (appendix.decision)
        CetakKesimpulan(page, *appendix.decision);
    // Counted from whatever was printed last, so the signatures' height varies with the number of
    // remarks and with the decision.
    page.newLine(2);
    cardSignatures(page, card, {.size = 11});
    return finishCard(page, 28.5);
}

} // namespace sorandi::reportcard
