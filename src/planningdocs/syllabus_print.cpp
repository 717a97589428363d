/*
 * Prints the syllabus on sheets that lie across, one ruled row for each test, with the indicators
 * one below the other. CetakSilabus prints the heading and goes through the tests;
 * CetakBarisSilabus joins the test's columns with those of an indicator and passes them to
 * printColumns. A callback checks the cursor after each line and starts a new sheet under the same
 * kind of heading, so an indicator may run over two sheets.
 */
#include "planningdocs/syllabus_print.h"

#include "planningdocs/page_parts.h"

namespace sorandi::planningdocs {
namespace {

constexpr double pageEnd = 18;
// The common line limit for wrapping the source, the indicator, the problem and the learning
// experience, the columns that set the height of a long row.
constexpr int tallestBlock = 12;

void CetakJudulSilabus(Canvas& page, RuledTable& table, const Selection& chosen, const planning::PlannedTest& test)
{
    productAndPageLine(page, 1);
    page.down(0.4);
    dutyHeading(page, "SILABUS PEMBELAJARAN DAN PENILAIAN", chosen);
    competencyColumns(page, page.PecahBaris(test.SK, 40, 3), 12, page.PecahBaris(test.KD, 40, 3));
    // The three labels stand in the order of the three columns, because labelledColumns pairs them
    // by position.
    labelledColumns(
        page, {"RUANG LINGKUP : ", "ASPEK : ", "TOPIK/MATERI : "},
        {{1, page.PecahBaris(test.RL, 40, 6)}, {12, {test.Aspek}}, {21.5, page.PecahBaris(test.Topik, 40, 6)}});
    table.head({{{1, "No."},
                 {2, "JENIS"},
                 {4.5, "BENTUK"},
                 {7, "SUMBER"},
                 {10.5, "ALOKASI"},
                 {13, "INDIKATOR"},
                 {18, "SKBM"},
                 {19.5, "PERSOALAN"},
                 {24.5, "PENGALAMAN"}},
                {{2, "TAGIHAN"},
                 {4.5, "TAGIHAN"},
                 {7, "(BAHAN/ALAT)"},
                 {10.5, "WAKTU"},
                 {13, "KOMPETENSI"},
                 {18, "( % )"},
                 {19.5, "(INSTRUMEN)"},
                 {24.5, "BELAJAR"}}},
               0.1);
}

/// They stand beside the first indicator.
TextColumns testColumns(Canvas& page, int number, const planning::PlannedTest& test)
{
    // If the second line of the kind is empty it is removed, so that the code follows the kind
    // without a gap: on the second line after a short kind, on the third after one that fills
    // both.
    QStringList kindAndCode = page.PecahBaris(test.JenisTagihan.trimmed(), 10, 2);
    if (kindAndCode.last().isEmpty())
        kindAndCode.removeLast();
    kindAndCode << test.KodeTes;
    return {
        {1, {printedNumber(number)}},
        {2, kindAndCode},
        // "Benar-Salah" and "Tanya-Jawab" have eleven letters.
        {4.5, page.PecahBaris(test.BentukTes.trimmed(), 11, 2)},
        {7, page.PecahBaris(test.Sumber.trimmed(), 20, tallestBlock)},
        {10.5, {test.Waktu + " X 45 mn"}},
    };
}

TextColumn PecahIndikator(Canvas& page, const planning::TestIndicator& indicator)
{
    return {13, page.PecahBaris(indicator.Ind.trimmed(), 25, tallestBlock)};
}

TextColumn PecahPersoalan(Canvas& page, const planning::TestIndicator& indicator)
{
    return {19.5, page.PecahBaris(indicator.Persoalan.trimmed(), 20, tallestBlock)};
}

TextColumn PecahPengalaman(Canvas& page, const planning::TestIndicator& indicator)
{
    return {24.5, page.PecahBaris(indicator.PL.trimmed(), 20, tallestBlock)};
}

/// One indicator to the right of `columns`, as tall as the longest of them all.
void CetakBarisSilabus(Canvas& page, TextColumns columns, const planning::TestIndicator& indicator,
                       const std::function<void()>& afterLine)
{
    columns.push_back(PecahIndikator(page, indicator));
    columns.push_back({18.2, {shortNumber(indicator.SKBM) + " %"}});
    columns.push_back(PecahPersoalan(page, indicator));
    columns.push_back(PecahPengalaman(page, indicator));
    // One line is the least height here, so a short indicator takes only the lines that its
    // longest column needs, and lines blank in all columns are closed up.
    printColumns(page, columns, 1, afterLine);
}

} // namespace

Document CetakSilabus(const Selection& chosen, const ListedTests& tests)
{
    Canvas page("Silabus", Orientation::Landscape);
    RuledTable table = landscapeTable(page);
    // The heading needs a first test, so the list must not be empty.
    CetakJudulSilabus(page, table, chosen, tests.at(0).header);

    for (int number = 1; const ListedTest& test : tests) {
        const auto turnFullPage = [&] {
            if (page.y() <= pageEnd)
                return;
            page.newPage();
            CetakJudulSilabus(page, table, chosen, test.header);
        };
        // The row before was closed by endRow after its last line had been checked. Checking again
        // here keeps a new test from starting below the limit.
        turnFullPage();
        // The first indicator is printed without asking blockCount(), so each test must have at
        // least one. The loop below continues at index 1.
        CetakBarisSilabus(page, testColumns(page, number++, test.header), test.indicators.front(), turnFullPage);
        for (int index = 1; index < test.blockCount(); ++index) {
            page.down(0.3);
            CetakBarisSilabus(page, {}, test.indicators.at(index), turnFullPage);
        }
        // Called once for each test, after its last indicator, so the indicators of one test share
        // a row.
        table.endRow(0.5, 0.2);
    }
    return page.finish();
}

void CetakBarisSilabusLama(Canvas& page)
{
    // Single blanks at the seven column positions print nothing visible; the line only moves the
    // cursor on.
    page.line({{2, " "}, {7.5, " "}, {13.5, " "}, {15.5, " "}, {17.5, " "}, {19.5, " "}, {24.5, " "}});
    page.down(0.1);
}

} // namespace sorandi::planningdocs
