/*
 * Prints a landscape table of tests, one numbered row for each. CetakTagihanGuru() sets up the
 * canvas and the table, gives PagedList the callbacks that open and close a page, and has
 * CetakBarisTagihan() print each test. The heading and the rows share no list of columns: their
 * positions agree only because both functions spell out the same numbers, so a column is moved in
 * both.
 */
#include "planningdocs/test_list_print.h"

#include "planningdocs/page_parts.h"
#include "printing/paged_list.h"

namespace sorandi::planningdocs {
namespace {

constexpr double footerY = 19;
constexpr double belowRule = 0.1;

void CetakJudulTagihan(Canvas& page, RuledTable& table, const Selection& chosen, const TestListForm& form)
{
    page.setY(1);
    dutyHeading(page, "DAFTAR TAGIHAN MATA PELAJARAN", chosen);
    table.head({{{1, "No."},
                 {2, "KODE TES"},
                 {4.5, "TIPE"},
                 {5.75, "PELAKSANAAN"},
                 {9.5, "ASPEK PENILAIAN"},
                 {14.25, form.competencyHead},
                 {20, "Ind."},
                 {21, "Soal"},
                 {22, "SK 1"},
                 {23, "SK 2"},
                 {24, "SK 3"},
                 {25, "SK 4"},
                 {26, "SK 5"},
                 {27, "Rerata"}}},
               belowRule);
}

void CetakBarisTagihan(Canvas& page, int number, const ListedTest& test, const TestListForm& form)
{
    const planning::PlannedTest& header = test.header;
    // The standards of the indicators and the one at 27 all pass through here, so an attitude test
    // shows "--" for each.
    const auto standard = [&](Number value) { return header.isAttitude() ? "--" : printedStandard(value); };
    TextColumns columns = {
        {1, {printedNumber(number)}},
        {2, {header.KodeTes}},
        {4.5, {form.namesPractice || test.typeCode() != "PRK" ? test.typeCode() : QString()}},
        {5.75, {test.held ? "Sudah terlaksana" : "Belum dilaksanakan"}},
        {9.5, page.PecahBaris(header.Aspek, 20, form.wrappedLines)},
        {14.25, page.PecahBaris(header.KD, 28, form.wrappedLines)},
        {20, {printedNumber(test.JumlahInd)}},
        {21, {printedNumber(header.JumlahSoal)}},
    };
    // Three indicators take 22, 23 and 24 and leave 25 and 26 blank; five end at 26, and a sixth
    // would print over the column at 27.
    for (double x = 22; const planning::TestIndicator& indicator : test.indicators)
        columns.push_back({x++, {standard(indicator.SKBM)}});
    columns.push_back({27, {standard(header.Kompetensi)}});
    printColumns(page, columns, form.leastLines);
}

} // namespace

Document CetakTagihanGuru(const Selection& chosen, const ListedTests& tests, const TestListForm& form)
{
    Canvas page("Daftar Tagihan", Orientation::Landscape);
    RuledTable table = landscapeTable(page);
    const auto closePage = [&] { productAndPageLine(page, footerY); };
    PagedList pages(page, {.openPage = [&] { CetakJudulTagihan(page, table, chosen, form); },
                           .closePage = closePage,
                           .rowsPerPage = form.rowsPerPage,
                           .bottom = footerY + belowRule});

    for (int number = 1; const ListedTest& test : tests) {
        // The row takes the number by reference, so it has to be printed before the increment
        // below.
        pages.row([&] {
            CetakBarisTagihan(page, number, test, form);
            table.endRow(0.1, belowRule);
        });
        ++number;
    }
    closePage();
    return page.finish();
}

} // namespace sorandi::planningdocs
