/*
 * Lays out the tests of a portfolio and joins them with the closing page into one document.
 * CetakPortoFolio goes through domains and KDs, and CetakBlokKD fills the sheets of one KD,
 * breaking them by the number of indicators as well as by the room left. Each test is drawn by
 * CetakTagihan, which hands a test that has been sat on to CetakBarisTes. Those two share the
 * cursor: the number, kind and date are put on the line where the indicator rows then begin.
 */
#include "ledger/portfolio/portfolio_print.h"

#include "domain/dates.h"
#include "domain/numbers.h"
#include "ledger/portfolio/portfolio_pages.h"
#include "printing/fitting.h"
#include "printing/paged_list.h"

namespace sorandi::ledger {
namespace {

/// The width of a digit, by which scores of different lengths are aligned.
constexpr double jarakhuruf = 0.2;

// CetakJudulKD looks titles up with at(), which throws for a type that has no entry here.
const std::map<TestType, DomainTitles> domainTitles = {
    {TestType::Concept,
     {"PENGETAHUAN DAN PEMAHAMAN KONSEP", "INDIKATOR PENGETAHUAN DAN PEMAHAMAN KONSEP YANG DINILAI"}},
    {TestType::Practice, {"PRAKTIK", "INDIKATOR KETERAMPILAN UNJUK KERJA YANG DINILAI"}},
    {TestType::Attitude, {"SIKAP/MINAT", "INDIKATOR SIKAP/MINAT YANG DINILAI"}},
};

Cell scoreCell(Number score, const QString& format = "###.00")
{
    // Scores below 100 start one digit further right, so that the decimal points line up: 100.00
    // begins at 8 and 87.50 at 8.2.
    return {isAtLeast(score, 100) ? scoreX : scoreX + jarakhuruf, formatNumber(score, format)};
}

Cell indicatorScoreCell(Number score, int JumlahInd)
{
    if (JumlahInd == 1)
        return {scoreX, printedWhole(score)};
    if (JumlahInd == 2)
        return scoreCell(score);
    // With three or more indicators the two-digit score is the one that stays at scoreX: 100
    // begins at 7.8, 87.5 at 8 and 7 at 8.2.
    const double shift = isAtLeast(score, 100) ? -jarakhuruf : isBelow(score, 10) ? jarakhuruf : 0;
    return {scoreX + shift, formatNumber(score, "##0.00")};
}

void CetakJudulKD(Canvas& page, TestType type, const QString& KD)
{
    const DomainTitles& titles = domainTitles.at(type);
    columnHeading(page, titles.title, "KOMPETENSI DASAR : " + KD, titles.indicators);
}

void CetakBarisTes(Canvas& page, const planning::PlannedTest& test, const TestScores& scores)
{
    // The lines of a test are placed by their distance from this y, not by the line height. With
    // three indicators and top at 6, the scores stand at 6, 6.5 and 7, the mean at 7.5, and the
    // test code beside the second score at 6.5.
    const double top = page.y();
    page.setY(top + lineStep);
    page.put(2, "(" + test.KodeTes + ")");

    // The scores are indexed by the plan's count, so there must be at least as many stored scores
    // as planned indicators, in the same order.
    for (int index = 0; index < test.JumlahInd(); ++index) {
        const auto& [score, Kesimpulan] = scores.indicators[index];
        page.setY(top + lineStep * index);
        page.line({indicatorScoreCell(score, test.JumlahInd()),
                   {conclusionX, index < 3 ? Kesimpulan.left(35) : Kesimpulan},
                   {indicatorX, test.indicators[index].Ind.left(80)}});
    }

    const Cell overall = scoreCell(scores.overall.score);
    page.setY(top + lineStep * test.JumlahInd());
    page.put(dateX, "Rerata = ");
    page.put(test.isAttitude() ? scoreX + jarakhuruf : overall.x, overall.text);
    page.put(conclusionX, scores.overall.Kesimpulan);
    page.setBold(true);
    page.line(indicatorX, "(" + test.KD.left(60) + ")");
    page.setBold(false);
}

void CetakTagihan(Canvas& page, int number, const PortfolioTest& test)
{
    page.put(1, formatNumber(number, "##"));
    page.put(2, test.plan.JenisTagihan);
    if (test.scores) {
        page.put(dateX, shortDate(parseDate(test.plan.TanggalTest)));
        CetakBarisTes(page, test.plan, *test.scores);
    } else {
        page.line(dateX, "Belum dilaksanakan !");
        page.line(2, test.plan.KodeTes);
    }
    ruleAcross(page, 0.5, 0.1);
}

void competencyMeanLine(Canvas& page, const PortfolioDomain& domain, const CompetencyBlock& block)
{
    Cell mean = scoreCell(block.RerataKD(), "##0.00");
    // A KD of which no test has been sat has no mean, and a dash takes the place of the empty
    // text.
    if (mean.text.isEmpty())
        mean.text = "-";
    // For attitude the words are those of the whole domain, so they are the same under each of its
    // KDs.
    page.line({{1, "Rerata Nilai per KD = "},
               mean,
               {conclusionX, domain.type == TestType::Attitude ? domain.Kesimpulan : QString()}});
    ruleAcross(page, 0.5, 0.1);
}

void domainLine(Canvas& page, const PortfolioDomain& domain)
{
    page.down(0.4);
    page.setBold(true);
    page.line(
        {{1, "Nilai " + testTypeText(domain.type) + " = "}, scoreCell(domain.value), {conclusionX, domain.Kesimpulan}});
    page.setBold(false);
}

/// The domain's own line follows its last block.
void CetakBlokKD(Canvas& page, const Portfolio& portfolio, const PortfolioDomain& domain, const CompetencyBlock& block)
{
    int indicatorsOnPage = 0;
    const auto openPage = [&] {
        CetakKepala(page, portfolio);
        CetakJudulKD(page, domain.type, block.KD);
        indicatorsOnPage = 0;
    };
    PagedList pages(page, {.openPage = openPage, .bottom = portfolioBottom});

    for (int vNom = 1; const PortfolioTest& test : block.tests) {
        // The first test on a sheet is never moved on, so one with more indicators than the page
        // length still gets printed. With a length of 15 and tests of 6, 6 and 4 indicators, the
        // third would make 16 and opens a new sheet, where the count restarts and reaches 4.
        if (pages.rowsOnPage() > 0 && indicatorsOnPage + test.plan.JumlahInd() > portfolio.selection.pageLength)
            pages.breakPage();
        pages.row([&] { CetakTagihan(page, vNom, test); });
        // Added after the row, since row() may itself open a sheet for lack of room and so set the
        // count to 0; added earlier, this test would be missing from the new sheet's count.
        indicatorsOnPage += test.plan.JumlahInd();
        ++vNom;
    }
    if (domain.showsCompetencyMeans)
        pages.block([&] { competencyMeanLine(page, domain, block); });
    // Compares addresses, not contents, so the caller must pass a reference into domain.blocks; a
    // copy would never match and the domain's line would be lost.
    if (&block == &domain.blocks.back())
        pages.block([&] { domainLine(page, domain); });
}

} // namespace

Document CetakPortoFolio(const Portfolio& portfolio)
{
    Canvas page("Port Folio", Orientation::Landscape);
    for (const PortfolioDomain& domain : portfolio.domains) {
        for (const CompetencyBlock& block : domain.blocks) {
            CetakBlokKD(page, portfolio, domain, block);
            // Also follows the very last KD, which is how Cetak_Ekor finds a fresh sheet. Without
            // any domain it starts on the canvas's first one.
            page.newPage();
        }
    }
    Cetak_Ekor(page, portfolio);
    return narrowedTo(portfolioRight, page.finish());
}

} // namespace sorandi::ledger
