/*
 * Draws the indicator analysis of one KD as a ruled table that may run over several pages. The
 * heading is drawn first, then each indicator as a numbered row of wrapped text, ratings and
 * resulting standard. After a line that passes the page limit the footer closes the page and the
 * heading is repeated on the next.
 */
#include "planningdocs/analysis_print.h"

#include "planningdocs/page_parts.h"

namespace sorandi::planningdocs {
namespace {

// The limit lies above the footer, so a line that just crosses it still has room before the page
// is closed.
constexpr double pageEnd = 26;
constexpr double footerY = 28;

void columnHeads(Canvas& page, RuledTable& table)
{
    table.begin();
    page.line({{1, "No."},
               {2, "URAIAN INDIKATOR"},
               {7.5, "TINGKAT"},
               {12, "DAYA DUKUNG"},
               {16.5, "INTAKE"},
               {18.5, "SKBM (%)"}});
    // Runs beneath DAYA DUKUNG alone, to join the four columns from "Alat" to "Guru" under it.
    page.horizontalRule(10.5, 16, page.y() + 0.1);
    page.line({{7.5, "KEMUDAHAN"}, {10.5, "Alat"}, {12, "Lab."}, {13.5, "Pust."}, {15, "Guru"}, {16.5, "SISWA"}});
    table.endRow(0.1, 0);
    table.endRow(0.01, 0.1);
}

// The scope and topic are those of the row passed in, so a continued page carries those of the
// indicator being printed. It ends in labelFont, in which the rows are then printed.
void CetakJudulAnalisis(Canvas& page, RuledTable& table, const Selection& chosen, const planning::AnalysisRow& row)
{
    page.setFont({.size = 14, .bold = true, .underline = true});
    page.setY(0.5);
    page.line(1, chosen.Namsek);
    page.newLine();
    page.setUnderline(false);
    page.line(1, "DUVEZEVAR TINGKAT SATUAN PENDIDIKAN (KTSP)");
    page.setSize(12);
    page.line(1, "ANALISIS INDIKATOR UNTUK PENENTUAN STANDAR KETUNTASAN MINIMAL");

    page.setFont(labelFont);
    page.down(0.4);
    page.line({{1, "MATA PELAJARAN : " + chosen.NamaMapel}, {11, "KELAS      : " + chosen.Kelas}});
    page.newLine();

    const auto wrap = [&](const QString& text) { return page.PecahBaris(text, 50, 3); };
    competencyColumns(page, wrap(row.UraianSK), 11, wrap(row.UraianKD));
    labelledColumns(page, {"RUANG LINGKUP : ", "TOPIK : "}, {{1, wrap(row.RuangLingkup)}, {11, wrap(row.Topik)}});
    columnHeads(page, table);
}

void CetakBarisAnalisis(Canvas& page, const planning::AnalysisRow& row, const std::function<void()>& afterLine)
{
    // Takes its size from ratingColumns: a rating added there without a position here would be
    // printed at 0.
    constexpr std::array<double, planning::ratingColumns.size()> ratingXs = {8, 10.5, 12, 13.5, 15, 17};
    TextColumns columns = {{2, page.PecahBaris(row.Indikator, 28, 4)}};
    for (std::size_t rating = 0; rating < ratingXs.size(); ++rating)
        columns.push_back({ratingXs[rating], {printedStandard(row.ratings[rating])}});
    columns.push_back({19, {printedStandard(row.TargetSKBM)}});
    printColumns(page, columns, 4, afterLine);
}

/// On the last page the number stands a line below the product line.
void pageFooter(Canvas& page, bool isLastPage)
{
    page.setFont({.size = 8, .bold = true});
    page.setY(footerY);
    page.put(8, productLine);
    if (isLastPage)
        page.newLine();
    page.line(19.25, printedNumber(page.pageNumber()));
}

} // namespace

Document CetakAnalisisIndikator(const Selection& chosen, const planning::Analysis& rows)
{
    Canvas page("Analisis Indikator");
    RuledTable table(page, 1, 20.25);
    // Throws on an empty analysis, so the caller has to rule that out.
    CetakJudulAnalisis(page, table, chosen, rows.at(0));

    for (int number = 1; const planning::AnalysisRow& row : rows) {
        page.put(1, printedNumber(number++));
        // Goes down to printColumns as its line callback, so a page can break in the middle of a
        // long indicator.
        CetakBarisAnalisis(page, row, [&] {
            if (page.y() <= pageEnd)
                return;
            // Must come before newPage, while the page is still the one whose number it prints. It
            // leaves its small bold font set, which the heading then replaces.
            pageFooter(page, false);
            page.newPage();
            CetakJudulAnalisis(page, table, chosen, row);
        });
        table.endRow(0.1, 0.2);
    }
    pageFooter(page, true);
    return page.finish();
}

} // namespace sorandi::planningdocs
