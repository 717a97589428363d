#include "editions/portfolio/earlier_portfolio_print.h"

#include "domain/dates.h"
#include "domain/older_types.h"
#include "ledger/portfolio/portfolio_pages.h"
#include "printing/fitting.h"

namespace sorandi::editions {
namespace {

using namespace ledger;

constexpr double ruleLeft = 1;
/// Indicator lines on one page; a test's code and mean lines are not counted.
constexpr int linesPerPage = 18;

const std::map<TestType, DomainTitles> domainTitles = {
    {TestType::Concept, {"PEMAHAMAN DAN PENERAPAN KONSEP", "INDIKATOR PEMAHAMAN/PENERAPAN KONSEP YANG DINILAI"}},
    {TestType::Practice, {"PRAKTEK", "INDIKATOR KETERAMPILAN UNJUK KERJA YANG DINILAI"}},
    {TestType::Attitude, {"SIKAP/MINAT", "INDIKATOR SIKAP/MINAT YANG DINILAI"}},
};

/// A score of three digits starts a little to the left, one of one digit a little to the right.
double scoreAt(Number score)
{
    return isAtLeast(score, 100) ? scoreX - 0.2 : isBelow(score, 10) ? scoreX + 0.2 : scoreX;
}

/// The letter of an attitude score on the scale of 1 to 5. An empty score, or one off the scale, has none.
QString NilaiHuruf(Number nilai)
{
    if (!nilai)
        return {};
    const double value = *nilai;
    if (value == 0)
        return "-";
    if (value == 5)
        return "A";
    if (value < 1 || value > 5)
        return {};
    constexpr std::array letters = {"E", "D", "C", "B"};
    return letters.at(static_cast<size_t>(value) - 1);
}

/// The page line and the head; the class line names the class as it is printed, or else as it was chosen.
void CetakKepala(Canvas& page, const EarlierPortfolio& portfolio, bool classAsChosen = false)
{
    const EarlierPortfolioChoice& choice = portfolio.choice;
    page.setFont({.size = 10});
    page.setY(0.5);
    page.line(25, "hal. " + printedNumber(page.pageNumber()));
    const QString schoolClass = classAsChosen ? choice.schoolClass.code : olderPrintedClass(choice.schoolClass);
    portfolioHead(page, {.Namsek = portfolio.Namsek,
                                 .NamaMapel = choice.NamaMapel,
                                 .Namalengkap = choice.Namalengkap,
                                 .NIS = choice.NIS,
                                 .classLabel = "Kelas ",
                                 .classLine = schoolClass + " / " + choice.Pararel,
                                 .semester = semesterInWords(choice.schoolClass, choice.semester)});
}

/// Returns the top of the first test.
double CetakJudulKD(Canvas& page, const DomainTitles& titles)
{
    page.setFont({.size = 11, .bold = true});
    page.newLine();
    page.line(ruleLeft, titles.title);
    const double y = page.y() + 0.2;
    page.horizontalRule(ruleLeft, portfolioRight, y);
    page.horizontalRule(ruleLeft, portfolioRight, y + 0.1);
    page.setY(y + 0.2);
    page.line({{ruleLeft, "No."},
               {2, "JENIS TAGIHAN"},
               {dateX, "TANGGAL"},
               {scoreX, "NILAI"},
               {conclusionX, "KESIMPULAN"},
               {indicatorX, titles.indicators}});
    page.horizontalRule(ruleLeft, portfolioRight, y + 0.7);
    page.horizontalRule(ruleLeft, portfolioRight, y + 0.71);
    page.setFont({.size = 10});
    return y + 0.91;
}

/// Leaves the cursor on the test's lowest line, or where it was when the student has no row.
void CetakBarisTes(Canvas& page, TestType type, const EarlierTest& test, int number, double posy)
{
    if (!test.scores)
        return;
    const EarlierScores& scores = *test.scores;
    const bool isAttitude = type == TestType::Attitude;
    page.setFont({.size = 10});
    page.setY(posy);
    page.put(ruleLeft, formatNumber(number, "#"));
    page.put(2, test.JenisTagihan);
    page.put(dateX, shortDate(parseDate(test.TanggalTest)));

    for (int index = 0; index < test.JumlahInd; ++index) {
        const Number score = scores.NilaiKomp.at(index);
        const QString& Kesimpulan = scores.Kesimpulan.at(index);
        page.setY(posy + lineStep * index);
        page.put(scoreAt(score), isAttitude ? NilaiHuruf(score) : formatNumber(score, "##0.00"));
        page.put(conclusionX, index < 3 ? Kesimpulan.left(35) : Kesimpulan);
        page.put(indicatorX, test.Komp.at(index).left(70));
    }
    if (test.JumlahInd >= 1) {
        page.setY(posy + lineStep);
        page.put(2, "(" + scores.KodeTes + ")");
    }

    if (isAttitude) {
        // The lowest line is the code's under a first indicator, or the test's own line when it has none. The
        // fifth indicator's line is ended; the others are left open.
        const double lowest = test.JumlahInd == 0 ? posy : posy + lineStep * std::max(test.JumlahInd - 1, 1);
        page.setY(test.JumlahInd == 5 ? lowest + page.lineHeight() : lowest);
        return;
    }
    page.setY(posy + lineStep * test.JumlahInd);
    page.put(dateX, "Rerata = ");
    page.put(scoreAt(scores.overall), formatNumber(scores.overall, "##0.00"));
    page.put(conclusionX, scores.overallKesimpulan);
}

/// One domain over as many pages as it needs. A page takes tests until their indicators would pass 18 lines or a
/// test's closing rule would lie below the sheet's printable height.
void CetakBlokKD(Canvas& page, const EarlierPortfolio& portfolio, const EarlierDomain& domain)
{
    int linesOnPage = 0;
    int testsOnPage = 0;
    double posy = 0;
    const auto openPage = [&] {
        CetakKepala(page, portfolio);
        posy = CetakJudulKD(page, domainTitles.at(domain.type));
        page.setY(posy);
        linesOnPage = 0;
        testsOnPage = 0;
    };
    openPage();

    for (int number = 1; const EarlierTest& test : domain.tests) {
        const auto draw = [&] { CetakBarisTes(page, domain.type, test, number, posy); };
        const bool overflows = linesOnPage + test.JumlahInd > linesPerPage ||
                               page.endOf(draw) + lineStep > portfolioBottom;
        if (testsOnPage > 0 && overflows) {
            page.newPage();
            openPage();
        }
        linesOnPage += test.JumlahInd;
        ++testsOnPage;
        draw();
        const double ruleY = page.y() + lineStep;
        page.horizontalRule(ruleLeft, portfolioRight, ruleY);
        posy = ruleY + 0.1;
        ++number;
    }
}

/// The last page: the teacher's comments, wrapped within his box, an empty box for the student's, and the parent's
/// signature.
void Cetak_Ekor(Canvas& page, const EarlierPortfolio& portfolio)
{
    CetakKepala(page, portfolio);
    const double H = page.y() + 2.0;
    page.setFont({.size = 10, .bold = true});
    page.setY(H);
    page.put(1.25, "Komentar Guru / Pembimbing :");
    page.line(indicatorX, "Komentar Siswa :");
    const PortfolioComments& comments = portfolio.comments;
    for (const QString& comment : {comments.Kog, comments.Psi, comments.Afe})
        for (const QString& line : page.wrapToWidth(comment, 14.25 - 1.25))
            page.line(1.25, line);

    const double B = page.y() + 2;
    page.box(1, H, 14.5, B);
    page.box(15, H, 26, B);
    page.newLine();
    page.line(13, "MENGETAHUI,");
    page.line(13, "Orang Tua / Wali,");
    page.newLine(3);
    page.line(13, portfolio.choice.parentName);
}

} // namespace

Document CetakKepala2(const EarlierPortfolio& portfolio)
{
    Canvas page("Port Folio", Orientation::Landscape);
    CetakKepala(page, portfolio, true);
    return page.finish();
}

Document CetakJudulKolom()
{
    Canvas page("Port Folio", Orientation::Landscape);
    CetakJudulKD(page, {"TES PSIKOMOTORIK", "KEMAMPUAN DASAR KOGNITIF"});
    return page.finish();
}

Document CetakPortoFolio(const EarlierPortfolio& portfolio)
{
    Canvas page("Port Folio", Orientation::Landscape);
    for (const EarlierDomain& domain : portfolio.domains) {
        CetakBlokKD(page, portfolio, domain);
        page.newPage();
    }
    Cetak_Ekor(page, portfolio);
    return narrowedTo(portfolioRight, page.finish());
}

} // namespace sorandi::editions
