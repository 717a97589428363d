/*
 * Prints the lesson-and-assessment plan on sheets that lie across, with one numbered and ruled row
 * for each test and its indicators stacked inside that row. CetakRPP prints the first heading,
 * then hands the indicators one at a time to CetakBarisRPP, which builds their columns and leaves
 * the printing to printColumns. The page turn travels down with them as a callback, so a sheet can
 * change between two lines of one indicator. The steps share one canvas and one table, and the
 * cursor's y decides when a sheet is full.
 */
#include "planningdocs/lesson_plan_print.h"

#include "planningdocs/page_parts.h"

namespace sorandi::planningdocs {
namespace {

// Compared with y after a line is printed, and y must exceed it: at exactly 18 the next line still
// goes on the same sheet.
constexpr double pageEnd = 18;

void scopeColumns(Canvas& page, const TextColumn& scope, const TextColumn& topic, const QString& aspect)
{
    labelledColumns(page, {"RUANG LINGKUP : ", "TOPIK : ", "ASPEK : "}, {scope, topic, {21, {aspect}}});
}

// The selection comes by value, so the class replaced here does not reach the caller's. SK, KD,
// scope, topic and aspect come from the test, so a sheet that continues a test repeats that test's
// details.
void CetakJudulRPP(Canvas& page, RuledTable& table, Selection chosen, const planning::PlannedTest& test)
{
    // The tests are found by their duty alone, and another class may have been chosen since that was picked.
    chosen.Kelas = test.Kelas;
    productAndPageLine(page, 1);
    page.down(0.4);
    dutyHeading(page, "RANCANGAN PAKET PEMBELAJARAN DAN PENILAIAN (RPPP)", chosen);
    competencyColumns(page, page.PecahBaris(test.SK, 60, 4), 15.5, page.PecahBaris(test.KD, 60, 4));
    scopeColumns(page, {1, page.PecahBaris(test.RL, 40, 6)}, {11.5, page.PecahBaris(test.Topik, 40, 6)}, test.Aspek);
    table.head({{{1, "No."},
                 {2, "KODE"},
                 {4, "TANGGAL"},
                 {6.5, "TIPE"},
                 {7.5, "JENIS"},
                 {9.5, "BENTUK"},
                 {13.25, "Banyak"},
                 {15.5, "URAIAN INDIKATOR"},
                 {22.5, "SKBM"},
                 {24.5, "SEBARAN"}},
                {{2, "PAKET"}, {13.25, "Indikator"}, {22.5, " ( % )"}, {24.5, "SOAL"}}},
               0.1);
}

/// They stand beside the first indicator.
TextColumns testColumns(int number, const ListedTest& test)
{
    // A longer code could not be narrowed to its column and still be read; the line below is free.
    constexpr int longestCode = 14;
    // A code of 14 characters stands on the first line; one of 15 gets an empty line before it and
    // drops to the second.
    const planning::PlannedTest& header = test.header;
    return {
        {1, {printedNumber(number)}},
        {2, header.KodeTes.size() > longestCode ? QStringList{"", header.KodeTes} : QStringList{header.KodeTes}},
        {4, {header.TanggalTest}},
        {6.5, {test.typeCode()}},
        {7.5, {header.JenisTagihan}},
        {9.5, {header.BentukTes}},
        {13.5, {printedNumber(test.JumlahInd)}},
    };
}

/// ";  1;  2;  3"
QString questionNumbers(const ListedTest& test, int NoInd)
{
    // Each number brings its separator along, so the result starts with one. An indicator without
    // questions gives an empty string.
    QString numbers;
    for (const planning::TestItem& item : test.items)
        if (item.NoInd == NoInd)
            numbers += "; " + printedNumber(item.NoSoal);
    return numbers;
}

/// One indicator's four lines, to the right of `columns`.
void CetakBarisRPP(Canvas& page, TextColumns columns, const ListedTest& test, int NoInd,
                   const std::function<void()>& afterLine)
{
    // NoInd counts from 1, the list from 0.
    const planning::TestIndicator& indicator = test.indicators.at(NoInd - 1);
    // Only the second of exactly two indicators is wrapped at 28; the second of three gets 35 like
    // the rest.
    const bool isSecondOfTwo = NoInd == 2 && test.blockCount() == 2;
    columns.push_back({15.5, page.PecahBaris(indicator.Ind, isSecondOfTwo ? 28 : 35, 4)});
    columns.push_back({22.5, {printedStandard(indicator.SKBM)}});
    columns.push_back({24.5, page.PecahBaris(questionNumbers(test, NoInd), 20, 4)});
    printColumns(page, columns, 4, afterLine);
}

} // namespace

Document CetakRPP(const Selection& chosen, const ListedTests& tests)
{
    Canvas page("RPPP", Orientation::Landscape);
    RuledTable table = landscapeTable(page);
    CetakJudulRPP(page, table, chosen, tests.at(0).header);

    for (int number = 1; const ListedTest& test : tests) {
        // It runs after each printed line and captures the current test, so a heading in mid-row
        // is that of the test being continued.
        const auto turnFullPage = [&] {
            if (page.y() <= pageEnd)
                return;
            page.newPage();
            CetakJudulRPP(page, table, chosen, test.header);
        };
        CetakBarisRPP(page, testColumns(number++, test), test, 1, turnFullPage);
        // The first indicator has been printed beside the test's own columns; the others get none,
        // so number and code appear once.
        for (int NoInd = 2; NoInd <= test.blockCount(); ++NoInd) {
            page.down(0.1);
            CetakBarisRPP(page, {}, test, NoInd, turnFullPage);
        }
        table.endRow(0.1, 0.2);
    }
    return page.finish();
}

void CetakJudulRPPLama(Canvas& page, const Selection& chosen, const planning::PlannedTest& test)
{
    const auto wrap = [&](const QString& text) { return page.PecahBaris(text, 50, 3); };
    page.setY(1);
    dutyHeading(page, "RENCANA PEMBELAJARAN DAN PENILAIAN (RPP)", chosen);
    competencyColumns(page, wrap(test.SK), 11, wrap(test.KD));
    scopeColumns(page, {1, wrap(test.RL)}, {11, wrap(test.Topik)}, test.Aspek);
    landscapeTable(page).head({{{1, "No."},
                                {2, "KODE"},
                                {4, "TANGGAL"},
                                {6.5, "TIPE"},
                                {7.5, "JENIS"},
                                {9.5, "BENTUK"},
                                {13, "ASPEK"},
                                {17.5, "Banyak"},
                                {19.5, "URAIAN INDIKATOR"},
                                {25, "SKBM"},
                                {26.5, "SEBARAN"}},
                               {{2, "TES"}, {17.5, "Indikator"}, {25, " ( % )"}, {26.5, "SOAL"}}},
                              0.1);
}

} // namespace sorandi::planningdocs
