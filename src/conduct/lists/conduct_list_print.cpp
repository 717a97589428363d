/*
 * Prints two lists about one student, absences and behaviour notes, through one template,
 * listDocument(). A ListLayout gives the texts and positions, and a row function prints one
 * record. The paged list calls back to print the heading of a page it opens and to rule and foot
 * one it closes. The signature follows the last row, and that last page is then closed directly.
 */
#include "conduct/lists/conduct_list_print.h"

#include "domain/dates.h"
#include "domain/numbers.h"
#include "printing/blocks.h"
#include "printing/fitting.h"
#include "printing/paged_list.h"

namespace sorandi::conduct {
namespace {

/// Where a heading line's value stands.
constexpr double valueX = 4;
constexpr double rightMargin = 20;

struct ListLayout {
    QString name;
    QString title;
    double left;
    double right;
    // Applies to page 1, later pages use valueX: the absence list prints the class at 3 on page 1
    // and at 4 on page 2.
    double firstPageClassX = valueX;
    std::vector<Cell> columnHeads;
    // These have to fall between the x values of columnHeads. The row functions repeat those x
    // values as literals, so moving a column means changing all three.
    std::vector<double> separators;
    double signatureX;
};

const ListLayout absenceLayout = {
    .name = "Laporan Absensi Siswa",
    .title = "DAFTAR CATATAN ABSENSI SISWA",
    .left = 1.5,
    .right = 16.5,
    .firstPageClassX = 3,
    .columnHeads = {{1.5, "No."}, {2.5, "TANGGAL"}, {5, "ABSENSI"}, {7.5, "KETERANGAN"}},
    .separators = {4.75, 7.25},
    .signatureX = 12.5,
};

const ListLayout behaviourLayout = {
    .name = "Laporan Perilaku Siswa",
    .title = "DAFTAR CATATAN PERILAKU SISWA",
    .left = 1,
    .right = 20,
    .columnHeads = {{1, "No."}, {2, "TANGGAL"}, {5, "Catatan Kejadian / Tingkah Laku"}, {13, "Tindak lanjut"}},
    .separators = {4.5, 12.5},
    .signatureX = 12,
};

void pageHeader(Canvas& page, RuledTable& table, const ListLayout& layout, const ListHeading& heading)
{
    page.setFont({.size = 10});
    page.setY(0.5);
    page.line(18, "hal. " + printedNumber(page.pageNumber()));

    page.setFont(schoolNameFont);
    page.newLine();
    page.line(layout.left, heading.Namsek);

    page.setFont({.size = 11, .bold = true});
    const double titleY = page.y();
    page.line(layout.left, layout.title);
    page.setY(titleY + 0.7);

    const Student& student = heading.student;
    const double classX = page.pageNumber() == 1 ? layout.firstPageClassX : valueX;
    page.line({{layout.left, "NAMA "},
               {valueX, ": " + student.Namalengkap + "      -  ( NO. INDUK SISWA : " + student.NIS + "  )"}});
    page.line({{layout.left, "KELAS"}, {classX, ": " + student.Kelas + " / ROMB.BELAJAR : " + student.Pararel}});
    page.setBold(false);
    page.line({{layout.left, "SEMESTER"}, {valueX, ": " + heading.semester}});
    page.newLine();

    table.head({layout.columnHeads});
    // The row functions set no font of their own, so this one has to be left current after the
    // table's head.
    page.setFont({.size = 10});
}

void signature(Canvas& page, double x, const ListHeading& heading)
{
    const QString placeAndDate = "Merbalin, " + longDate(heading.date);
    const Teacher& teacher = heading.homeroomTeacher;
    page.newLine();
    signatureBlock(page, {x, {placeAndDate, "MENGETAHUI,", "Wali Kelas,"}, teacher.NamaGuru, teacher.NIP});
}

template <typename Entry>
Document listDocument(const ListLayout& layout, const ListHeading& heading, const std::vector<Entry>& entries,
                      void (*printRow)(Canvas&, int number, const Entry&))
{
    Canvas page(layout.name);
    RuledTable table(page, layout.left, layout.right, layout.separators);
    const auto closePage = [&] {
        table.ruleColumns();
        footer(page);
    };
    PagedList pages(
        page,
        {.openPage = [&] { pageHeader(page, table, layout, heading); }, .closePage = closePage, .rowsPerPage = 25});

    for (int number = 1; const Entry& entry : entries) {
        // A row fits when its rule does; the gap after the rule need not.
        pages.row([&] {
            printRow(page, number, entry);
            table.endRow(0.04, 0);
        });
        page.down(0.1);
        ++number;
    }
    // Sets the signature off from the last row. An empty list has no row to clear, yet it is still
    // signed.
    page.down(entries.empty() ? 0 : 0.33);
    pages.block([&] { signature(page, layout.signatureX, heading); });
    closePage();
    return narrowedTo(rightMargin, page.finish());
}

void CetakBarisAbsensi(Canvas& page, int number, const Absence& absence)
{
    constexpr double noteX = 7.5;
    page.put(1.5, printedNumber(number));
    page.put(2.5, shortDate(absence.Tanggal));
    page.put(5, absence.Absen);

    // A note has no limit. It keeps to one line as long as the sheet has room for that.
    if (noteX + page.textWidth(absence.Keterangan) <= rightMargin)
        return page.line(noteX, absence.Keterangan);
    // A longer note wraps to the table's own edge, 16.5 - 7.5 = 9 wide, not to the limit tested
    // above.
    for (const QString& line : page.wrapToWidth(absence.Keterangan, absenceLayout.right - noteX))
        page.line(noteX, line);
}

void CetakBarisPerilaku(Canvas& page, int number, const Incident& incident)
{
    constexpr int lineWidth = 40;
    constexpr int fewestLines = 2;
    constexpr int mostLines = 6;
    // Both results are indexed up to mostLines - 1 below, so PecahBaris() has to return six
    // entries, empty ones where the text is shorter.
    const QStringList behaviour = page.PecahBaris(incident.Perilaku, lineWidth, mostLines);
    const QStringList followUp = page.PecahBaris(incident.Komentar, lineWidth, mostLines);
    int lines = mostLines;
    // Drops lines from the bottom while both columns are empty there. Three lines of behaviour
    // beside one of follow-up take 3 lines; two empty texts still take 2.
    while (lines > fewestLines && behaviour[lines - 1].isEmpty() && followUp[lines - 1].isEmpty())
        --lines;

    page.put(1, printedNumber(number));
    page.put(2, shortDate(incident.Tanggal));
    for (int line = 0; line < lines; ++line)
        page.line({{5, behaviour[line].trimmed()}, {13, followUp[line].trimmed()}});
}

} // namespace

Document CetakLaporanAbsensi(const ListHeading& heading, const std::vector<Absence>& absences)
{
    return listDocument(absenceLayout, heading, absences, CetakBarisAbsensi);
}

Document CetakLaporanPerilaku(const ListHeading& heading, const std::vector<Incident>& incidents)
{
    return listDocument(behaviourLayout, heading, incidents, CetakBarisPerilaku);
}

} // namespace sorandi::conduct
