/*
 * Prints a class list as a ruled table with one row per student, followed by a signature block for
 * the homeroom teacher. PagedList starts pages with pageHeader and ends the full ones through its
 * closePage callback, while CetakDaftarKelas closes the last page itself. The constants at the top
 * tie the row spacing, the page limit and the position of the sign-off together.
 */
#include "registers/classes/class_list_print.h"

#include "domain/dates.h"
#include "domain/numbers.h"
#include "printing/blocks.h"
#include "printing/paged_list.h"

namespace sorandi::registers {
namespace {

constexpr double lowestRowRule = 27.5;
constexpr double lowestSignOff = 28;
constexpr double belowRowRule = 0.1;

void pageHeader(Canvas& page, RuledTable& table, const ClassList& list)
{
    page.setFont(schoolNameFont);
    page.newLine();
    page.line(0.5, list.Namsek);

    page.setFont({.size = 11, .bold = true});
    page.put(0.5, list.title);
    page.down(0.7);
    page.line({{0.5, "KELAS :"}, {3, ": " + list.Kelas + " / ROMB.BELAJAR : " + list.Pararel}});
    page.setBold(false);
    page.line({{0.5, "TANGGAL"}, {3, ": " + longDate(list.date)}});

    table.head({{{0.5, "No."},
                 {1.5, "NO.INDUK"},
                 {4, "NO.UJIAN"},
                 {6.5, "NAMA SISWA"},
                 {13, "TANDA TANGAN "},
                 {17, "KETERANGAN"}}});
    page.setFont({.size = 10});
}

void CetakBarisSiswa(Canvas& page, int number, const Student& student)
{
    page.line({{0.5, printedNumber(number)}, {1.5, student.NIS}, {4, student.NoPeserta}, {6.5, student.Namalengkap}});
}

void signOff(Canvas& page, const Teacher& teacher)
{
    // The last row has already left belowRowRule under its rule, so only 0.43 - 0.1 = 0.33 is
    // added here.
    page.down(0.43 - belowRowRule);
    page.newLine();
    signatureBlock(page, {13, {"Mengetahui,", "WALI KELAS,"}, teacher.NamaGuru, teacher.NIP});
}

} // namespace

Document CetakDaftarKelas(const ClassList& list)
{
    Canvas page("Daftar Siswa " + list.Kelas + " " + list.Pararel);
    RuledTable table(page, 0, 21, {1.25, 3.75, 6.25, 12.75, 16.5});
    const auto closePage = [&](bool hasRows) {
        if (hasRows)
            table.ruleColumns();
        footer(page);
    };
    PagedList pages(page, {.openPage = [&] { pageHeader(page, table, list); },
                           .closePage = [&] { closePage(true); },
                           .bottom = lowestRowRule + belowRowRule});

    for (int number = 1; const Student& student : list.students) {
        pages.row([&] {
            CetakBarisSiswa(page, number, student);
            table.endRow(0.04, belowRowRule);
        });
        ++number;
    }
    // The block is measured with endOf before it is drawn; if it would end below 28, it moves as a
    // whole to a fresh page.
    if (page.endOf([&] { signOff(page, list.homeroomTeacher); }) > lowestSignOff)
        pages.breakPage();
    signOff(page, list.homeroomTeacher);
    // No rows are on the page when the group is empty or the sign-off stands alone after a page
    // break, and then no column rules are drawn.
    closePage(pages.rowsOnPage() > 0);
    return page.finish();
}

} // namespace sorandi::registers
