#include "editions/juniorreport/junior_report_print.h"

#include "domain/numbers.h"
#include "printing/blocks.h"
#include "results/student_columns_print.h"

namespace sorandi::editions {
namespace {

using results::jarakbaris;
using results::jarakhuruf;
using results::posxawal;

constexpr int testsPerPage = 10;
const Font bodyFont{.size = 9, .bold = true};
const Font codeFont{.face = "Times New Roman", .size = 8, .bold = true};
const QString attitudeLegend = "AB = Amat Baik,  Bk = Baik,  Kr = Kurang,  Rd = Rendah";

/// Below this the closing lines of the last page would run into the footer.
constexpr double lowestClosing = 19.6;

/// One page: its tests, and whether it is the last.
struct Sheet {
    int first = 0; ///< The index of its first test.
    int k = 0;     ///< How many tests it shows.
    bool isLast = false;

    double posxakhir() const
    {
        constexpr double widths[testsPerPage] = {11, 12, 14, 16, 18, 20, 22, 24, 26, 28};
        return posxawal + widths[k - 1] - (isLast ? 0 : 2);
    }
};

/// The x of a character column.
double column(double position)
{
    return jarakhuruf * position;
}

/// Where the values of the page's test i (from 1) stand.
double cellX(int i)
{
    return column(40 + 8 * i - 4);
}

/// A number of three digits moves a column to the left and one below ten a column to the right.
double aligned(double x, double value)
{
    if (value >= 100)
        return x - jarakhuruf;
    return value < 10 ? x + jarakhuruf : x;
}

QString meanText(const JuniorReport& report, double mean)
{
    return report.isAttitude() ? PredikatSikap(mean) : formatNumber(mean, "##0.#0");
}

QString titleLine(const JuniorChoice& choice)
{
    QString prefix;
    if (choice.model == JuniorModel::Concept)
        prefix = "HASIL PENCAPAIAN KOMPETENSI PADA MATA AJARAN : ";
    else if (choice.model == JuniorModel::Practice)
        prefix = "HASIL PENCAPAIAN KETERAMPILAN PADA MATA AJARAN : ";
    else if (choice.model == JuniorModel::Attitude)
        prefix = "HASIL PENGUKURAN SIKAP/MINAT SISWA TERHADAP MATA AJARAN : ";
    else
        return {};
    const QString variant = choice.NamaMP == "Pendidikan Agama" ? " (" + choice.religion + ")" : "";
    return prefix + choice.NamaMP.toUpper() + variant + ", ASPEK : " + choice.Aspek.toUpper();
}

/// Returns the y of the rule under the column heads.
double CetakJudul(Canvas& page, const JuniorReport& report, const Sheet& sheet)
{
    const JuniorChoice& choice = report.plan.choice;
    page.setFont({.size = 11, .bold = true});
    page.setY(0.5);
    page.line(1, report.Namsek);
    page.setFont(bodyFont);
    if (const QString title = titleLine(choice); !title.isEmpty())
        page.line(1, title);
    if (choice.model == JuniorModel::Attitude) {
        page.newLine();
    } else if (choice.model == JuniorModel::Concept) {
        page.line(1, "TOPIK/MATERI KEMAMPUAN DASAR : " + choice.KD.toUpper());
        page.line(1, "KETUNTASAN MINIMAL = " + formatNumber(report.plan.figures.vKompetensi, "###"));
    }
    page.line(1, "SEMESTER : " + choice.semesterText + ",  KELAS : " + choice.juniorClass().value().printedName +
                     " /PARAREL : " + choice.Pararel);
    page.newLine();

    const double top = page.y() + 0.2;
    results::ruleHeads(page, top, sheet.posxakhir());
    const double R = top + 0.5;
    page.setY(R - 0.39);
    results::putStudentHeads(page);
    // The test codes, and on the last page the head of the means after them, in a smaller face.
    page.setFont(codeFont);
    for (int i = 1; i <= sheet.k; ++i) {
        const QString& code = report.plan.tests[sheet.first + i - 1].KodeTes;
        const int c = roundToEven(40 + 8 * (i - 1) + (8 - static_cast<double>(code.size())) / 2);
        page.put(column(c + 0.5), code);
    }
    if (sheet.isLast)
        page.put(column(41.5 + 8 * sheet.k), "RERATA");
    page.setFont(bodyFont);
    return R;
}

void CetakKolomTes(Canvas& page, const JuniorReport& report, const Sheet& sheet, std::size_t student, int i)
{
    const Number score = report.scores[student][sheet.first + i - 1];
    if (!score)
        page.put(cellX(i), "-");
    else
        page.put(aligned(cellX(i), *score),
                 report.isAttitude() ? HurufSikap(*score) : formatNumber(*score, "##0.#0"));

    if (i == sheet.k && sheet.isLast) {
        const double mean = report.means[student];
        page.put(aligned(column(40 + 8 * i + 4), mean), meanText(report, mean));
    }
}

void CetakBarisSiswa(Canvas& page, const JuniorReport& report, const Sheet& sheet, std::size_t student)
{
    const JuniorStudent& row = report.students[student];
    results::putStudent(page, static_cast<int>(student) + 1, row.NoPeserta, row.NamaLengkap.left(20));
    for (int i = 1; i <= sheet.k; ++i)
        CetakKolomTes(page, report, sheet, student, i);
}

/// The weights under the test means, or the attitude legend.
void weightsOrLegend(Canvas& page, const JuniorReport& report, const Sheet& sheet, double y, bool withLegend)
{
    page.setY(y);
    if (!report.isAttitude()) {
        for (int i = 1; i <= sheet.k; ++i)
            page.put(cellX(i), "bobot=" + QString::number(report.plan.tests[sheet.first + i - 1].Bobot));
    } else if (withLegend) {
        page.put(1, attitudeLegend);
    }
}

void closingLines(Canvas& page, const JuniorReport& report, double y)
{
    page.setY(y);
    page.put(1, "Keterangan : " + report.comment);
    landscapeFooter(page);
}

void CetakHalaman(Canvas& page, const JuniorReport& report, const Sheet& sheet)
{
    const double R = CetakJudul(page, report, sheet);
    for (std::size_t student = 0; student < report.students.size(); ++student) {
        page.setY(R + 0.1 + jarakbaris * static_cast<double>(student));
        CetakBarisSiswa(page, report, sheet, student);
    }
    const double S = R + jarakbaris * static_cast<double>(report.students.size()) + 0.1;
    page.horizontalRule(posxawal, sheet.posxakhir(), S);

    page.setY(S + 0.1);
    page.put(4, "Rerata Kelas");
    for (int i = 1; i <= sheet.k; ++i)
        page.put(cellX(i), meanText(report, report.testMeans[sheet.first + i - 1]));
    if (!sheet.isLast)
        return weightsOrLegend(page, report, sheet, S + 0.4, false);

    page.put(column(40 + 8 * (sheet.k + 1)), meanText(report, report.classMean));
    if (S + 0.8 <= lowestClosing) {
        weightsOrLegend(page, report, sheet, S + 0.4, true);
        return closingLines(page, report, S + 0.8);
    }
    // A full group leaves no room under its table: the weights, the comment and the footer go over the page.
    page.newPage();
    weightsOrLegend(page, report, sheet, 1.0, true);
    closingLines(page, report, 1.4);
}

} // namespace

Document CetakLaporanJunior(const JuniorReport& report)
{
    Canvas page("Laporan Semua Tagihan per Mata Ajaran", Orientation::Landscape);
    const int testCount = static_cast<int>(report.plan.tests.size());
    for (int first = 0; first < testCount; first += testsPerPage) {
        const int k = std::min(testsPerPage, testCount - first);
        CetakHalaman(page, report, {first, k, first + k == testCount});
        if (first + k < testCount)
            page.newPage();
    }
    // The run ends with the footer once more, on the one that the last page has.
    landscapeFooter(page);
    return page.finish();
}

} // namespace sorandi::editions
