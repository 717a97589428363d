/*
 * Draws the printed report of one test on a Canvas and returns it as a Document. CetakLaporan
 * drives the work: a PagedList opens the pages and takes one row for each student, then the
 * summary for the class follows. The first page carries the full heading, and later pages with
 * rows start straight at the column heads. Heads, rows and rules take their horizontal positions
 * from one table, chosen by the number of indicators, so they stay aligned.
 */
#include "results/test_report/test_report_print.h"

#include "domain/bands.h"
#include "domain/columns.h"
#include "domain/dates.h"
#include "printing/blocks.h"
#include "printing/paged_list.h"
#include "results/student_columns_print.h"
#include "results/test_report/judgements.h"

namespace sorandi::results {
namespace {

constexpr double topOfLaterPages = 1;

/// Where the columns stand, which depends on the number of indicators.
struct Columns {
    double posxakhir;
    // Filled from the left. Entries past the test's indicator count stay 0, and the drawing loops
    // stop before them.
    std::array<double, maxIndicators> indicators;
    double mean;
    double diagnosisHead;
    double diagnosis;
};

// JumlahInd() must lie between 1 and maxIndicators, because the count less one is the index and
// nothing checks it here; workOutTestReport gives no report for a test without indicators. With
// three indicators the entry at index 2 applies: marks at 8.6, 10.2 and 11.8, the mean at 13.4 and
// rules ending at 20. The table is static, so the returned reference stays valid.
const Columns& columnsOf(const TestReport& report)
{
    static constexpr Columns byIndicatorCount[maxIndicators] = {
        {18, {8.8}, 10.6, 12.4, 12.6},
        {19, {8.6, 10.3}, 12.0, 13.8, 13.9},
        {20, {8.6, 10.2, 11.8}, 13.4, 15.0, 15.2},
        {21, {8.6, 10.1, 11.6, 13.1}, 14.6, 16.1, 16.3},
        {22, {8.4, 9.8, 11.2, 12.6, 14.0}, 15.4, 17.0, 17.0},
    };
    return byIndicatorCount[report.test.JumlahInd() - 1];
}

void ruleAt(Canvas& page, const TestReport& report, double y)
{
    page.horizontalRule(posxawal, columnsOf(report).posxakhir, y);
}

QString scoreText(double score)
{
    return formatNumber(score, "###.##");
}

void title(Canvas& page, const TestReport& report)
{
    const ReportedSubject& subject = report.subject;
    QString name = subject.NamaMapel.toUpper();
    // Both names are put in capitals first, so a difference in case does not matter. The
    // comparison must come before anything is appended to the name.
    if (name == subjectSlot(SubjectNumber::Religion).name.toUpper())
        name += " (" + subject.religion + ")";
    else if (subject.activity && report.type == TestType::Concept)
        name += " (" + *subject.activity + ")";

    if (report.type == TestType::Concept)
        page.line(1, "HASIL PENCAPAIAN PEMAHAMAN/PENERAPAN pada Mata Ajaran : " + name);
    if (report.type == TestType::Attitude)
        page.line(1, "HASIL PENGUKURAN SIKAP SISWA terhadap Mata Ajaran : " + name);
}

void competency(Canvas& page, const QString& KD)
{
    const QStringList lines = page.PecahBaris(KD, 70, 4);
    page.put(1, "KOMPETENSI DASAR : ");
    page.line(5.5, lines.first());
    // Stops at the first empty line, so a short text takes no more height than it needs.
    for (int line = 1; line < lines.size() && !lines[line].isEmpty(); ++line)
        page.line(5.5, lines[line]);
}

void indicatorText(Canvas& page, const planning::PlannedTest& test, int number)
{
    constexpr int width = 75;
    const planning::TestIndicator& indicator = test.indicators[number - 1];
    const QStringList lines = page.PecahBaris(indicator.Ind, width, 3);
    // Decides between one line and all the wrapped ones. A text of exactly 75 characters prints
    // its first line; one of 76 prints every line that PecahBaris returned.
    const bool isLong = indicator.Ind.size() > width;

    if (test.isAttitude()) {
        page.put(1, QString("Indikator %1 : ").arg(number));
        if (isLong && test.JumlahInd() == 1)
            page.newLine();
    } else {
        const QString closing = test.JumlahInd() == maxIndicators && number > 1 ? "%), : " : "%) : ";
        page.put(1, QString("SKBM Indikator %1 : ( ").arg(number) + printedNumber(indicator.SKBM) + closing);
    }
    for (const QString& line : isLong ? lines : lines.first(1))
        page.line(test.isAttitude() ? 7 : 5.5, line);
}

/// The numbers of the indicator's items. Those that the line cannot hold go on below the first, so that none runs
/// past the rules above and below the list, nor off the sheet.
void itemList(Canvas& page, const TestReport& report, int indicator)
{
    // The nearer of two limits counts: 20.5, or the end of the rules less the clearance. With one
    // indicator the rules end at 18, so the list must break earlier than on the widest layout,
    // whose rules run to 22.
    const double rightEdge = std::min(20.5, columnsOf(report).posxakhir - clearance);
    QString text = QString("Sebaran Soal Indikator %1  ").arg(indicator);
    const double numbersX = 1 + page.textWidth(text);
    double x = 1;
    for (const planning::TestItem& item : report.items) {
        if (item.NoInd != indicator)
            continue;
        const QString entry = "; " + printedNumber(item.NoSoal);
        // The width is tested with the new entry included, so an entry moves whole to the next
        // line. The exchange prints what was gathered and empties it in one step; later lines
        // start at numbersX, under the first number.
        if (x + page.textWidth(text + entry) > rightEdge) {
            page.line(x, std::exchange(text, {}));
            x = numbersX;
        }
        text += entry;
    }
    // Prints the remainder after the last break. An indicator without items still gets its label
    // here.
    page.line(x, text);
}

void CetakIndikator(Canvas& page, const TestReport& report)
{
    for (int number = 1; number <= report.test.JumlahInd(); ++number)
        indicatorText(page, report.test, number);
    page.newLine();
    for (int number = 1; number <= report.test.JumlahInd(); ++number)
        itemList(page, report, number);
}

void CetakJudul(Canvas& page, const TestReport& report)
{
    const planning::PlannedTest& test = report.test;
    page.setFont({.size = 12});
    page.newLine();
    page.line(1, report.Namsek);
    page.newLine();

    // Set before the competency and the item lists, so that textWidth measures in the size in
    // which they are drawn.
    page.setFont({.size = 9});
    title(page, report);
    page.line(1, "KODE TAGIHAN : " + test.KodeTes + ";   JENIS TAGIHAN : " + test.JenisTagihan +
                     "  - (TIPE : Tes/Tagihan " + test.Tipe + ")");
    page.line(1, "ASPEK : " + test.Aspek + ";  SEMESTER : " + test.Semester + ",  KELAS : " + test.Kelas +
                     " /PARAREL : " + report.Pararel + ";  TANGGAL TES : " + shortDate(parseDate(test.TanggalTest)));
    // The rule is drawn ahead of the current position, and the step after it brings the page level
    // with the rule.
    ruleAt(page, report, page.y() + jarakbaris);
    page.down(jarakbaris);
    competency(page, test.KD);
    page.down(jarakbaris);
    CetakIndikator(page, report);
    page.down(jarakbaris);
}

void columnHeads(Canvas& page, const TestReport& report)
{
    const Columns& columns = columnsOf(report);
    const int indicatorCount = report.test.JumlahInd();
    const QString unit = report.test.isAttitude() ? "" : " %";
    // Taken before the small shift below, since ruleHeads needs the top of the heads and not the
    // height of their text.
    const double posyawal = page.y();

    page.down(0.09);
    putStudentHeads(page);
    for (int index = 0; index < indicatorCount; ++index)
        page.put(columns.indicators[index], indicatorPrefix(report.type) + QString::number(index + 1) + unit);
    // Four indicators leave the narrowest column for the mean, 1.5 wide from 14.6 to 16.1, so its
    // head drops the space and reads "RATA%" instead of "RATA %".
    page.put(columns.mean, "RATA" + (indicatorCount == 4 ? unit.trimmed() : unit));
    page.put(columns.diagnosisHead, "DIAGNOSIS (KETERANGAN)");
    ruleHeads(page, posyawal, columns.posxakhir);
}

/// An attitude score's letter, or a mark with whether it meets the indicator's standard.
QString KodeSikap(const TestReport& report, int index, double score)
{
    if (report.test.isAttitude())
        return KodeSikapT(score).value_or(" ");
    // Uses the indicator's own standard, with the same comparison as needsRemedy. A row that shows
    // "(--)" therefore also reads "Perlu remedi.".
    return scoreText(score) + (isBelow(score, report.test.indicators[index].SKBM) ? " (--)" : " (T)");
}

void CetakBarisSiswa(Canvas& page, const TestReport& report, int position, const TestScores& row)
{
    const Columns& columns = columnsOf(report);
    // Kept from before the shift, so that the rule's distance from the top of the row does not
    // depend on where the text stands.
    const double posy = page.y();
    page.down(0.1);
    putStudent(page, position, row.NoPeserta, row.Nama.left(25));
    for (int index = 0; index < report.test.JumlahInd(); ++index)
        page.put(columns.indicators[index], KodeSikap(report, index, row.indicators[index]));

    const bool isAttitude = report.test.isAttitude();
    // Judged by the overall score, but for a test that is not of attitude one indicator below its
    // standard replaces this text. A student with a good mean can thus still read "Perlu remedi.".
    // After two repeats, "(Hasil Rem. 2). " stands in front of either text.
    const Diagnosis diagnosis = DiagnosaSiswa(report.type, row.NilaiKomp, report.test.Kompetensi);
    const QString attempts = row.Jumrem > 0 ? QString("(Hasil Rem. %1). ").arg(row.Jumrem) : "";
    page.put(columns.mean, isAttitude ? diagnosis.letter : scoreText(row.NilaiKomp));
    page.put(columns.diagnosis,
             attempts + (!isAttitude && needsRemedy(report.test, row) ? "Perlu remedi." : diagnosis.text));
    ruleAt(page, report, posy + jarakbaris + 0.02);
}

void summary(Canvas& page, const TestReport& report)
{
    // Indexed by the value of TestType, so the order here must follow the enumeration's.
    constexpr const char* testLabelByType[] = {
        "Rerata Nilai Pencapaian Kompetensi Dasar : ",
        "Rerata Unjuk Kerja Siswa thd. penguasaan seluruh materi : ",
        "Rerata Minat Siswa thd. seluruh materi yang dibahas : ",
    };
    const planning::PlannedTest& test = report.test;
    const QString indicatorLabel = test.isAttitude() ? "Rerata Minat Siswa terhadap Materi yang dibahas : "
                                                     : "Rerata Nilai Pencapaian Kompetensi Indikator : ";
    const QString separator = test.JumlahInd() == 1 || test.JumlahInd() == maxIndicators ? " = " : " : ";
    // An attitude mean is left out as a figure, and its line goes straight on to the verdict.
    const auto figure = [&](double mean) { return test.isAttitude() ? QString() : scoreText(mean) + " % : "; };

    // The means stand in indicator order, so counting along gives each its number. They are judged
    // against the target of the whole test, whereas the marks in the rows are held against each
    // indicator's SKBM.
    for (int number = 1; const double mean : report.indicatorMeans)
        page.line(1, indicatorLabel + printedNumber(number++) + separator + figure(mean) +
                         KeteranganIndikator(report.type, mean, test.Kompetensi));
    const Advice advice = SaranKelas(report.type, report.Rata, test.Kompetensi);
    page.line(1, testLabelByType[static_cast<int>(report.type)] + figure(report.Rata) + advice.sKesimpulan);
    page.line(1, "SARAN : " + advice.sSaran);
}

} // namespace

QString indicatorPrefix(TestType type)
{
    constexpr const char* byType[] = {"IK.", "UK.", "SK."};
    return byType[static_cast<int>(type)];
}

Document CetakLaporan(const TestReport& report)
{
    Canvas page("Laporan per Tagihan");
    const auto openPage = [&] {
        if (page.pageNumber() == 1)
            CetakJudul(page, report);
        else
            page.setY(topOfLaterPages);
        columnHeads(page, report);
    };
    PagedList pages(page, {.openPage = openPage, .closePage = [&] { footer(page); }});
    for (int position = 1; const TestScores& row : report.rows) {
        pages.row([&] { CetakBarisSiswa(page, report, position, row); });
        ++position;
    }

    page.newLine();
    // The summary is offered to fits before it is printed, so that it moves to a new page as a
    // whole. That page is begun by hand, which is why its footer and starting height are handled
    // here too.
    if (!pages.fits([&] { summary(page, report); })) {
        // A page without rows gets no column heads.
        footer(page);
        page.newPage();
        page.setY(topOfLaterPages);
    }
    summary(page, report);
    footer(page);
    return page.finish();
}

} // namespace sorandi::results
