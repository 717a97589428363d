/*
 * Prints the subject teachers of a class as a paged table with up to 40 rows a page, followed by
 * the head of school's signature. CetakDaftarGuru gives PagedList the callbacks that open and
 * close a page, then feeds it the rows and the signature block. The last page gets its column
 * rules at the end of the function, since closePage may place the code's rule elsewhere.
 */
#include "planningdocs/teacher_list_print.h"

#include "planningdocs/page_parts.h"
#include "printing/paged_list.h"

namespace sorandi::planningdocs {
namespace {

void pageHeader(Canvas& page, RuledTable& table, const QString& Namsek, const QString& Kelas, bool legend)
{
    page.setFont({.size = 10});
    page.setY(0.5);
    page.line(18.5, "hal. " + printedNumber(page.pageNumber()));

    page.setFont(schoolNameFont);
    page.newLine();
    page.line(0.5, Namsek);
    page.newLine();

    page.setFont(labelFont);
    // The top of the title is kept so that the table head is placed from there, 0.7 and one line
    // further down, whatever height the two title lines take.
    const double titleTop = page.y();
    page.line(0.5, "DAFTAR GURU MATA PELAJARAN DAN BANYAK TAGIHANNYA");
    page.line(0.5, "Kelas : " + Kelas);
    page.setY(titleTop + 0.7);
    page.newLine();

    page.setFont(bodyFont);
    if (legend) {
        page.line(0.5, "R = Banyak Rancangan Tagihan; T = Banyak Tagihan yang sudah dilaksanakan");
        page.newLine();
    }
    table.head(
        {{{0.5, "No."}, {1.5, "NIP."}, {4, "NAMA GURU"}, {10, "MENGAJAR"}, {15, "KODE MP"}, {17, " JUMLAH TAGIHAN"}}});
    // The rows are printed in size 10, while the legend and the table head are in the body font.
    page.setFont({.size = 10});
}

void CetakJumlahTagihan(Canvas& page, int number, const DutyRow& duty)
{
    // A name is cut after 25 characters to stay clear of the subject's column at 10.
    page.line({{0.5, printedNumber(number)},
               {1.5, duty.NIP},
               {4, duty.NamaGuru.left(25)},
               {10, duty.NamaMP},
               {15, duty.KodeMP},
               {17, "  R = " + QString::number(duty.planned)},
               {19, "T = " + QString::number(duty.held)}});
}

} // namespace

Document CetakDaftarGuru(const SchoolRecord& school, const QString& Kelas, const std::vector<DutyRow>& duties,
                         const TeacherListForm& form)
{
    Canvas page("Daftar Guru Mata Pelajaran");
    RuledTable table(page, 0.5, 20.5, {1.25, 3.75, 9.75, 14.75, 17});
    const auto closePage = [&] {
        table.ruleColumns({1.25, 3.75, 9.75, form.fullPageCodeRule, 17});
        footer(page, 8, 28, 11);
    };
    // The legend appears on page 1 in any case, and on later pages only if the form asks for it.
    const auto openPage = [&] {
        pageHeader(page, table, school.Namsek, Kelas, form.legendOnEveryPage || page.pageNumber() == 1);
    };
    PagedList pages(page, {.openPage = openPage,
                           .closePage = closePage,
                           .rowsPerPage = 40});

    for (int number = 1; const DutyRow& duty : duties) {
        pages.row([&] {
            CetakJumlahTagihan(page, number, duty);
            table.endRow(0.04);
        });
        // Raised after the row has been handed over, so the numbering runs on from page to page.
        ++number;
    }
    // The signature begins 0.1 under the last rule, and the head leaves 0.2 for a first row.
    if (duties.empty())
        page.down(-0.1);
    pages.block([&] {
        page.newLine();
        signatureBlock(page, {12.5, {"MENGETAHUI,", "Kepala Sekolah,"}, school.NamaKasek, school.NipKasek});
    });
    // Without rows on the last page, as with an empty list, there are no columns to rule.
    if (pages.rowsOnPage() > 0)
        table.ruleColumns();
    return page.finish();
}

} // namespace sorandi::planningdocs
