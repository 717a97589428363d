#include "editions/registers/password_list_print.h"

#include "domain/dates.h"
#include "domain/numbers.h"
#include "printing/blocks.h"
#include "printing/paged_list.h"

namespace sorandi::editions {
namespace {

/// The list was placed from the corner of the printable area, which lies about this far inside the sheet.
constexpr double margin = 0.5;

void CetakDaftarPasswordHead(Canvas& page, QDate date)
{
    page.setFont({.size = 10});
    page.setY(margin + 0.5);
    page.line(margin + 18.5, "hal. " + printedNumber(page.pageNumber()));
    page.setFont(schoolNameFont);
    page.newLine();
    page.setFont({.size = 11, .bold = true});
    const double titleTop = page.y();
    page.line(margin, "Daftar Password");
    page.setY(titleTop + 0.7);
    page.line(margin, "----");
    page.setFont({.size = 11});
    page.line({{margin, "TANGGAL"}, {margin + 2.5, ": " + longDate(date)}});

    const double rules = page.y();
    page.horizontalRule(margin, margin + 20, rules);
    page.horizontalRule(margin, margin + 20, rules + 0.1);
    page.setY(rules + 0.2);
    page.line(margin + 1, "Kode MP");
    // Measured from the foot of the heading, so that the rules run under it and not through it.
    const double headingFoot = page.y();
    page.horizontalRule(margin, margin + 20, headingFoot + 0.1);
    page.horizontalRule(margin, margin + 20, headingFoot + 0.11);
    page.setY(headingFoot + 0.31);
    page.setFont({.size = 10});
}

} // namespace

Document CetakPasswordGuruMP(const std::vector<access::DutyPassword>& duties, QDate date)
{
    Canvas page("Daftar Password");
    if (duties.empty())
        return page.finish();
    PagedList pages(page, {.openPage = [&] { CetakDaftarPasswordHead(page, date); }, .rowsPerPage = 40});
    for (int number = 1; const access::DutyPassword& duty : duties) {
        pages.row([&] {
            page.line({{margin, printedNumber(number)},
                       {margin + 1, duty.code},
                       {margin + 3.5, duty.NamaGuru},
                       {margin + 9.5, duty.Password}});
        });
        ++number;
    }
    return page.finish();
}

} // namespace sorandi::editions
