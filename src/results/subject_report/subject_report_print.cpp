/*
 * Lays out the printed report of one subject on a Canvas, with up to five tests side by side on a
 * page and a row for each student. CetakLaporanMataAjaran cuts the plan's tests into sheets, and
 * each Sheet tells the drawing functions which slice of the scores to read and how far the rules
 * reach. A page is drawn from top to bottom: titles, column heads, student rows, then the class
 * means. The students' own means and the closing block go on the last sheet only. Attitude reports
 * take the same path but print predicates or codes in place of numbers.
 */
#include "results/subject_report/subject_report_print.h"

#include "domain/bands.h"
#include "printing/blocks.h"
#include "results/student_columns_print.h"

namespace sorandi::results {
namespace {

constexpr int testsPerPage = 5;
const Font bodyFont{.size = 9};

/// The tests that one page carries. The last page has the column of the means as well.
struct Sheet {
    int startTest = 0;
    int banyakTestInPage = 0;
    bool isLast = false;

    /// Where the scores of a column stand, counted from 0. Each is eight characters wide.
    static double cellX(int column) { return jarakhuruf * (44 + 8 * column); }

    double posxakhir() const
    {
        // Indexed by the number of tests less one, so a sheet must carry 1 to 5 of them. A last
        // page with 3 tests ends 14 past posxawal. A page that is not the last is full and ends at
        // 16, without room for the means.
        constexpr double widthOfLastPage[testsPerPage] = {11, 12, 14, 16, 18};
        return posxawal + (isLast ? widthOfLastPage[banyakTestInPage - 1] : 16);
    }
};

bool isAttitude(const SubjectReport& report)
{
    return report.plan.selection.type == TestType::Attitude;
}

QString meanText(const SubjectReport& report, double mean)
{
    return isAttitude(report) ? PredikatSikap(mean).value_or("") : formatNumber(mean, "##0.#0");
}

/// Moves a number of three digits to the left and one below `small` to the right, so that the points align.
double aligned(double x, double value, double small)
{
    // With `small` at 10, a value of 100 starts one character to the left of where 75 starts, and
    // 7.5 one character to the right.
    if (value >= 100)
        return x - jarakhuruf;
    return value < small ? x + jarakhuruf : x;
}

// The mean takes the cell after the last test: with 3 tests it is column 3, at 44 + 8 * 3 = 68
// characters.
void putMean(Canvas& page, const SubjectReport& report, const Sheet& sheet, double mean)
{
    page.put(aligned(Sheet::cellX(sheet.banyakTestInPage), mean, 10), meanText(report, mean));
}

void title(Canvas& page, const Selection& selection)
{
    // The type's value is the index, so the texts must keep the order of TestType.
    constexpr const char* prefixByType[] = {
        "HASIL PENCAPAIAN KOMPETENSI PADA MATA AJARAN : ",
        "HASIL PENCAPAIAN KOMPETENSI UNJUK KERJA PADA MATA AJARAN : ",
        "SIKAP/MINAT PADA MATA AJARAN : ",
    };
    // Such a selection gets neither the subject line nor the aspect line.
    if (selection.type == TestType::Practice && !hasTestType(selection.subject, selection.type))
        return;
    page.line(1, prefixByType[static_cast<int>(selection.type)] + selection.NamaMP.toUpper());
    page.line(1, "ASPEK : " + selection.Aspek.toUpper());
}

/// An SK or a KD beside its label. The lower half of a text of four lines stands at `lowerHalfX`.
void wrappedText(Canvas& page, const QString& label, const QString& text, double lowerHalfX)
{
    constexpr int width = 70;
    constexpr int mostLines = 4;
    const QStringList lines = page.PecahBaris(text, width, mostLines);
    // Rounded up: 150 characters give (150 + 69) / 70 = 3 lines. Texts above 255 are left out of
    // this estimate, which keeps it at 4 or less; 281 characters would already give 5.
    const qsizetype linesByLength = text.size() > 255 ? 0 : (text.size() + width - 1) / width;
    // The wrapped text may fill more lines than its length suggests, so the filled lines count as
    // well. An empty text still takes one line, which moves the page on past the label. `lines`
    // must hold at least `count` entries.
    const qsizetype count = std::max<qsizetype>({1, linesByLength, mostLines - lines.count(QString())});

    page.put(1, label);
    for (int line = 0; line < count; ++line)
        page.line(count == mostLines && line >= 2 ? lowerHalfX : 5, lines[line]);
}

/// Centred over its column. A longer code would reach over the column before, so it is set smaller instead.
void putTestCode(Canvas& page, int column, const QString& code)
{
    constexpr qsizetype longestCentred = 10;
    page.setFont({.face = "Times New Roman", .size = code.size() > longestCentred ? 6.0 : 8.0});
    // A code of 6 characters in column 0 gives 40 + (8 - 6) / 2 = 41. A code of 10 gives 39, and
    // longer ones start there too.
    const int centred = roundToEven(40 + 8 * column + (8 - std::min(code.size(), longestCentred)) / 2.0);
    page.put(jarakhuruf * (centred + 2.1), code);
}

void columnHeads(Canvas& page, const SubjectReport& report, const Sheet& sheet)
{
    // Kept for ruleHeads, which needs the upper edge after the texts have been set 0.11 below it.
    const double top = page.y() + 0.2;
    page.setY(top + 0.11);
    putStudentHeads(page);

    for (int column = 0; column < sheet.banyakTestInPage; ++column)
        putTestCode(page, column, report.plan.tests[sheet.startTest + column].KodeTes);
    // putTestCode leaves its own font set, so the body font has to come back before the next text.
    page.setFont(bodyFont);
    if (sheet.isLast)
        page.put(0.25 + jarakhuruf * (41.5 + 8 * sheet.banyakTestInPage), "RERATA");
    ruleHeads(page, top, sheet.posxakhir());
}

void CetakJudul(Canvas& page, const SubjectReport& report, const Sheet& sheet)
{
    const Selection& selection = report.plan.selection;
    page.setFont({.size = 11});
    page.setY(0.5);
    page.line(1, report.Namsek);

    page.setFont(bodyFont);
    title(page, selection);
    page.newLine();
    // Every line of the SK stands at 5, while the third and fourth line of a full KD move out to
    // 3.
    wrappedText(page, "STANDAR KOMPETENSI : ", selection.SK, 5);
    page.newLine();
    wrappedText(page, "KOMPETENSI DASAR   : ", selection.KD, 3);
    page.newLine();
    if (!isAttitude(report))
        page.line(1, "KETUNTASAN MINIMAL = " + formatNumber(report.plan.aspectTarget, "###"));
    page.line(1, "SEMESTER : " + semesterLabel(selection.semester) + ",  KELAS : " + selection.schoolClass.code +
                     " /PARAREL : " + selection.Pararel);
    columnHeads(page, report, sheet);
}

void CetakNilaiTes(Canvas& page, const SubjectReport& report, double x, double score)
{
    page.put(aligned(x, score, 5), isAttitude(report) ? KodeSikap(score) : formatNumber(score, "##0.#0"));
}

void CetakKolomTes(Canvas& page, const SubjectReport& report, int column, Number score)
{
    const double x = Sheet::cellX(column);
    if (score)
        CetakNilaiTes(page, report, x, *score);
    else
        page.put(x, "-");
}

void CetakBarisSiswa(Canvas& page, const SubjectReport& report, const Sheet& sheet, int index)
{
    const StudentScores& row = report.rows[index];
    putStudent(page, index + 1, row.student.NoPeserta, row.student.Namalengkap.left(20));
    // On the second sheet startTest is 5, so column 2 shows the seventh score. The scores must
    // therefore stand in the order of the plan's tests.
    for (int column = 0; column < sheet.banyakTestInPage; ++column)
        CetakKolomTes(page, report, column, row.scores[sheet.startTest + column]);
    if (sheet.isLast)
        putMean(page, report, sheet, row.mean);
}

void testMeans(Canvas& page, const SubjectReport& report, const Sheet& sheet, double y)
{
    page.setY(y);
    page.put(4, "Rerata Kelas");
    for (int column = 0; column < sheet.banyakTestInPage; ++column)
        page.put(Sheet::cellX(column), meanText(report, report.testMeans[sheet.startTest + column]));
    if (isAttitude(report))
        return;
    page.down(0.3);
    for (int column = 0; column < sheet.banyakTestInPage; ++column)
        page.put(Sheet::cellX(column), "bobot=" + QString::number(testWeight));
}

void closingBlock(Canvas& page, const SubjectReport& report, const Sheet& sheet, double meansRule)
{
    // Back up to the row of the class means, since testMeans may have gone on down to the weights.
    page.setY(meansRule + 0.1);
    page.setBold(true);
    putMean(page, report, sheet, report.classMean);
    page.setBold(false);
    double closingRule = meansRule + 1.2;
    if (isAttitude(report)) {
        page.newLine();
        // Taken before the step down to the legend, so the rule lies 1.2 - 0.3 = 0.9 below the
        // legend.
        closingRule = page.y() + 1.2;
        page.down(0.3);
        page.put(1, "AB = Amat Baik,  Bk = Baik,  Ck = Cukup,  Kr = Kurang,  Rd = Rendah, Br = Buruk");
    }
    page.horizontalRule(posxawal, sheet.posxakhir(), closingRule);
    page.down(0.8);
    page.line(1, "Keterangan : " + report.comment);
    footer(page);
}

void CetakHalaman(Canvas& page, const SubjectReport& report, const Sheet& sheet)
{
    CetakJudul(page, report, sheet);
    page.down(0.1);
    for (int index = 0; index < std::ssize(report.rows); ++index) {
        CetakBarisSiswa(page, report, sheet, index);
        page.down(jarakbaris);
    }
    // Kept because testMeans moves the page, and closingBlock measures from this rule again.
    const double meansRule = page.y();
    page.horizontalRule(posxawal, sheet.posxakhir(), meansRule);
    testMeans(page, report, sheet, meansRule + 0.1);
    if (sheet.isLast)
        closingBlock(page, report, sheet, meansRule);
}

} // namespace

Document CetakLaporanMataAjaran(const SubjectReport& report)
{
    Canvas page("Laporan per Mata Ajaran");
    const int testCount = static_cast<int>(report.plan.tests.size());
    for (int startTest = 0; startTest < testCount; startTest += testsPerPage) {
        const int remaining = testCount - startTest;
        // 12 tests give sheets of 5, 5 and 2. With 10 tests the second sheet is full and is also
        // the last.
        CetakHalaman(page, report, {startTest, std::min(remaining, testsPerPage), remaining <= testsPerPage});
        page.newPage();
    }
    return page.finish();
}

} // namespace sorandi::results
