#pragma once

#include "ledger/portfolio/portfolio.h"
#include "printing/canvas.h"

// What surrounds the tests of a portfolio: the head of every page, and the closing page.

namespace sorandi::ledger {

/// Nothing on a portfolio's sheet may end below this y.
inline constexpr double portfolioBottom = 20.5;
/// Where the rules end, and with them the longest text.
inline constexpr double portfolioRight = 29;

/// Where the columns of a test's lines begin.
inline constexpr double dateX = 5.5;
inline constexpr double scoreX = 8;
inline constexpr double conclusionX = 9.4;
inline constexpr double indicatorX = 15.5;
/// The distance between the lines of one test.
inline constexpr double lineStep = 0.5;

/// A domain's section title, and the heading of its column of indicators.
struct DomainTitles {
    const char* title;
    const char* indicators;
};

/// A rule across the page, `gap` below the cursor, which is left `after` below it.
void ruleAcross(Canvas& page, double gap, double after);

/// What the head of a portfolio's page says of the student.
struct PortfolioHead {
    QString Namsek;
    QString NamaMapel;
    QString Namalengkap;
    QString NIS;
    QString classLabel;
    QString classLine;
    QString semester;
};

/// "KEENAM (Genap)": the semesters are counted through all three grades.
QString semesterInWords(const SchoolClass& schoolClass, Semester semester);

/// The school, the subject and four lines on the student, from the top of the sheet. Leaves the cursor under the
/// last line, in Arial 11 bold.
void portfolioHead(Canvas& page, const PortfolioHead& head);

/// The heading over a domain's tests: one blank line, its title, the KD's line where there is one, and under a double
/// rule the heads of the test columns with `indicators` over the last, and a double rule below. Leaves the cursor 0.2
/// below the rules, in Arial 10.
void columnHeading(Canvas& page, const QString& title, const std::optional<QString>& KDline, const QString& indicators);

/// The page line and the header. Leaves the cursor under the header's last line, in Arial 11 bold.
void CetakKepala(Canvas& page, const Portfolio& portfolio);

/// The closing page, on the sheet that the caller has opened and on as many more as it needs: the mastery of each KD,
/// the conclusion, room for the student's comment, and the signatures.
void Cetak_Ekor(Canvas& page, const Portfolio& portfolio);

} // namespace sorandi::ledger
