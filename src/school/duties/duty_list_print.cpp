#include "school/duties/duty_list_print.h"

#include "printing/blocks.h"
#include "printing/paged_list.h"

namespace sorandi::school {
namespace {

constexpr double rowHeight = 0.5;
constexpr double subjectListRight = 20;
constexpr double staffListRight = 14.5;

using RowPrinter = void (*)(Canvas& page, int number, const Duty& duty);

/// Leaves the font at 11 pt, still bold.
void heading(Canvas& page, const QString& Namsek, const QString& title)
{
    page.setFont({.size = 12, .bold = true});
    page.setY(1);
    page.line(1, Namsek);
    page.newLine();
    page.line(1, title);
    page.setSize(11);
}

void columnHeads(Canvas& page, double right, const std::vector<Cell>& heads)
{
    page.setBold(false);
    page.newLine();
    RuledTable(page, 1, right).head({heads}, 0.1);
}

void printRows(Canvas& page, double right, const std::vector<Duty>& duties, const PagedList::Drawing& pageHead,
               RowPrinter printRow)
{
    PagedList pages(page, {.openPage = pageHead, .rowsPerPage = 40});
    for (int number = 1; const Duty& duty : duties) {
        pages.row([&] {
            const double top = page.y();
            printRow(page, number, duty);
            page.horizontalRule(1, right, top + rowHeight);
        });
        ++number;
    }
}

void CetakKepalaDaftarGuruMP(Canvas& page, const QString& Namsek, const QString& Kelas)
{
    heading(page, Namsek, "DAFTAR GURU MATA PELAJARAN");
    page.line(1, "KELAS      : " + Kelas);
    columnHeads(page, subjectListRight,
                {{1, "No."}, {2, "KODE MP"}, {4, "NAMA GURU/PENGAJAR"}, {11, "NIP."}, {13.5, "MATA PELAJARAN"}});
}

void CetakBarisGuruMP(Canvas& page, int number, const Duty& duty)
{
    page.line({{1, printedNumber(number)}, {2, duty.code}, {4, duty.NamaGuru}, {11, duty.NIP}, {13.5, duty.namaMP}});
}

void CetakKepalaDaftarWaliKelas(Canvas& page, const QString& Namsek)
{
    heading(page, Namsek, "DAFTAR NAMA WALI KELAS");
    columnHeads(page, staffListRight, {{1, "No."}, {2, "KODE BK"}, {4, "NAMA GURU WALI"}, {11, "NIP."}});
}

void CetakBarisWaliKelas(Canvas& page, int number, const Duty& duty)
{
    page.line({{1, printedNumber(number)}, {2, duty.code}, {4, duty.NamaGuru}, {11, duty.NIP}});
}

} // namespace

Document CetakDaftarGuruMP(const QString& Namsek, const QString& Kelas, const std::vector<Duty>& duties)
{
    Canvas page("Daftar Guru Mata Pelajaran");
    const auto pageHead = [&] { CetakKepalaDaftarGuruMP(page, Namsek, Kelas); };
    printRows(page, subjectListRight, duties, pageHead, CetakBarisGuruMP);
    return page.finish();
}

Document CetakDaftarWaliKelas(const QString& Namsek, const std::vector<Duty>& duties)
{
    Canvas page("Daftar Wali Kelas");
    const auto pageHead = [&] { CetakKepalaDaftarWaliKelas(page, Namsek); };
    printRows(page, staffListRight, duties, pageHead, CetakBarisWaliKelas);
    return page.finish();
}

} // namespace sorandi::school
