/*
 * Draws everything on a portfolio's sheets except the tests: the head, the heading over a table of
 * tests, and the closing section with KD mastery, conclusion, comment room and signatures. The
 * helpers write straight onto one Canvas, whose cursor and font carry over from call to call, so
 * their order matters. Cetak_Ekor sends its rows and blocks through a PagedList, and the callback
 * it hands over draws the head through CetakKepala. The other functions outside the unnamed
 * namespace are shared with the code that prints the tests.
 */
#include "ledger/portfolio/portfolio_pages.h"

#include "domain/dates.h"
#include "domain/numbers.h"
#include "printing/blocks.h"
#include "printing/paged_list.h"

namespace sorandi::ledger {
namespace {

void identityLine(Canvas& page, const QString& label, const QString& value)
{
    // The font is set anew for each line because the line before it ended in Times New Roman;
    // without this the label would take the face of the previous value.
    page.setFont({.size = 12, .bold = true});
    page.put(1, label);
    page.setFace("Times New Roman");
    page.line(6, ": " + value);
}

void competencyHeading(Canvas& page)
{
    page.setFont({.size = 12, .bold = true});
    page.line(1.25, "Komentar Guru / Pembimbing :");
    page.setSize(10);
    ruleAcross(page, 0.2, 0);
    ruleAcross(page, 0.1, 0.2);
    page.line({{1.25, "NO."}, {2.25, "KOMPETENSI DASAR YANG DIUKUR"}, {24.25, "NILAI KD"}, {26.25, "KETERANGAN"}});
    ruleAcross(page, 0.1, 0.1);
}

void competencyRow(Canvas& page, const PostedCompetency& competency)
{
    // Both entries are read without a check, so the row relies on getting two even for a short KD.
    // The second is printed whatever it holds, which keeps the rows equally high.
    const QStringList text = page.PecahBaris(competency.KD, 130, 2);
    page.line({{1.25, printedNumber(competency.NoKD)},
               {2.25, text[0]},
               {24.25, printedWhole(competency.mean)},
               {26.25, competency.mastered ? "Sudah Tuntas" : "Belum Tuntas"}});
    page.line(2.25, text[1]);
    ruleAcross(page, 0.2, 0.1);
}

void conclusionLine(Canvas& page, const Portfolio& portfolio)
{
    // The figure after "RERATA NILAI KD" is the subject's value from the semester ledger; it is
    // not worked out from the rows printed above.
    page.line({{2.25, "KESIMPULAN KETERCAPAIAN KOMPETENSI : " + portfolio.conclusion()},
               {20.25, "RERATA NILAI KD = "},
               {24.25, printedWhole(portfolio.semesterValue)}});
}

void commentBoxAndSignatures(Canvas& page, const Portfolio& portfolio)
{
    page.setFont({.size = 12, .bold = true});
    page.line(1.25, "Komentar Siswa :");
    ruleAcross(page, 0.2, 0);
    ruleAcross(page, 0.05, 0);
    page.newLine(3);
    ruleAcross(page, 0.1, 0);
    page.newLine();

    const Student& student = portfolio.selection.student;
    const QString date = shortDate(portfolio.selection.date);
    page.line({{2, "MENGETAHUI,"}, {12, "GURU/PEMBIMBING, "}, {22, date}});
    page.line({{2, "ORANGTUA / WALI,"}, {22, "SISWA,"}});
    // Leaves room to sign; the names then stand in the same columns, 2, 12 and 22, as the captions
    // above them.
    page.newLine(3);
    page.line({{2, portfolio.parentName}, {12, portfolio.teacherName()}, {22, student.Namalengkap}});
    page.line(22, student.NIS);
}

} // namespace

void ruleAcross(Canvas& page, double gap, double after)
{
    page.horizontalRule(1, portfolioRight, page.y() + gap);
    page.down(after);
}

void columnHeading(Canvas& page, const QString& title, const std::optional<QString>& KDline, const QString& indicators)
{
    page.newLine();
    page.line(1, title);
    if (KDline)
        page.line(1, *KDline);
    ruleAcross(page, 0.2, 0);
    ruleAcross(page, 0.1, 0.1);

    const double headingY = page.y();
    page.line({{1, "No."},
               {2, "JENIS TAGIHAN"},
               {dateX, "TANGGAL"},
               {scoreX, "NILAI"},
               {conclusionX, "KESIMPULAN"},
               {indicatorX, indicators}});
    // Goes back to the top of the heading row, so that the gap to the rule is measured from there
    // and does not depend on the line height of the font in use.
    page.setY(headingY);
    ruleAcross(page, 0.5, 0);
    ruleAcross(page, 0.01, 0.2);
    page.setFont({.size = 10});
}

QString semesterInWords(const SchoolClass& schoolClass, Semester semester)
{
    constexpr std::array ordinals = {"PERTAMA", "KEDUA", "KETIGA", "KEEMPAT", "KELIMA", "KEENAM"};
    // Counts from 0 through grades 10 to 12: the first semester of grade 10 gives 0, "PERTAMA",
    // and the second of grade 12 gives 2 * 2 + 1 = 5, "KEENAM". For another grade the index falls
    // outside the array and at() throws.
    const int index = 2 * (schoolClass.grade - 10) + (semester == Semester::Second ? 1 : 0);
    // The label has to begin with its code: cutting off as many characters as the code has leaves
    // the part in brackets to follow the ordinal.
    return ordinals.at(index) + semesterLabel(semester).mid(semesterCode(semester).size());
}

void portfolioHead(Canvas& page, const PortfolioHead& head)
{
    page.setFont({.face = "Arial Black", .size = 14, .underline = true});
    page.setY(0);
    page.newLine();
    page.line(1, head.Namsek);

    page.setFont({.size = 14, .bold = true});
    page.put(1, "KUMPULAN NILAI DAN FORTO FOLIO MATA AJARAN : " + head.NamaMapel.toUpper());
    page.down(0.7);
    identityLine(page, "NAMA SISWA ", head.Namalengkap);
    identityLine(page, "NO.INDUK SISWA", head.NIS);
    identityLine(page, head.classLabel, head.classLine);
    identityLine(page, "SEMESTER ", head.semester);
    page.setFont({.size = 11, .bold = true});
}

void CetakKepala(Canvas& page, const Portfolio& portfolio)
{
    const PortfolioSelection& selection = portfolio.selection;
    page.setFont({.size = 10, .bold = true});
    // The page line has a fixed place, and portfolioHead then returns to y 0 by itself, so the
    // head looks the same wherever the cursor stood before.
    page.setY(0.5);
    page.put(20, productLine + " - hal. " + printedNumber(page.pageNumber()));
    portfolioHead(page, {.Namsek = portfolio.school.Namsek,
                         .NamaMapel = selection.subject.subject.NamaMapel,
                         .Namalengkap = selection.student.Namalengkap,
                         .NIS = selection.student.NIS,
                         .classLabel = "Kelas / Romb.Belajar",
                         .classLine = selection.schoolClass.printedName + " / " + selection.student.Pararel,
                         .semester = semesterInWords(selection.schoolClass, selection.semester)});
}

void Cetak_Ekor(Canvas& page, const Portfolio& portfolio)
{
    // Captured by reference, so openPage sees the change made further down: sheets opened during
    // the table repeat its heading, later ones carry the head alone.
    bool inTable = true;
    const auto openPage = [&] {
        CetakKepala(page, portfolio);
        page.down(1.2);
        if (inTable)
            competencyHeading(page);
    };
    PagedList pages(page, {.openPage = openPage, .bottom = portfolioBottom});

    for (const PostedCompetency& competency : portfolio.competencies)
        pages.row([&] { competencyRow(page, competency); });
    pages.block([&] { conclusionLine(page, portfolio); });

    // Must come before the last block. If that block needs a new sheet, the sheet would otherwise
    // start with the heading of a table that has already ended.
    inTable = false;
    // The conclusion has already moved the cursor down by a line; taking that height off again
    // starts the comment box 1 below the top of the conclusion.
    page.down(1 - page.lineHeight());
    pages.block([&] { commentBoxAndSignatures(page, portfolio); });
}

} // namespace sorandi::ledger
