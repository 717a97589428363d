#include "school/teachers/teacher_list_print.h"

#include "domain/dates.h"
#include "domain/numbers.h"
#include "printing/blocks.h"
#include "printing/paged_list.h"

namespace sorandi::school {
namespace {

void pageHeader(Canvas& page, RuledTable& table, const TeacherList& list)
{
    page.setFont({.size = 10});
    page.setY(0.5);
    page.line(page.pageNumber() == 1 ? 18.5 : 19.5, "hal. " + printedNumber(page.pageNumber()));

    page.setFont(schoolNameFont);
    page.newLine();
    page.line(1, list.school.Namsek);

    page.setFont({.size = 11, .bold = true});
    page.down(0.7);
    page.line(1, list.title);
    page.newLine();
    page.setBold(false);
    page.line({{1, "TANGGAL"}, {3.5, ": " + longDate(list.date)}});

    const bool teachers = list.personnel == Personnel::Teachers;
    table.head({{{1, "No."},
                 {2, "NO.INDUK"},
                 {4.5, teachers ? "NAMA GURU" : "NAMA PEGAWAI"},
                 {10.5, teachers ? "MENGAJAR" : "BERTUGAS"},
                 {14.5, "STATUS"},
                 {17.75, list.extraColumn}}});
    page.setFont({.size = 10});
}

void CetakBarisGuru(Canvas& page, int number, const Employee& person)
{
    page.line({{1, printedNumber(number)},
               {2, person.NIP},
               {4.5, person.NamaGuru},
               {10.5, person.BahanAjar},
               {14.5, person.Kepegawaian}});
}

} // namespace

Document CetakDaftarGuru(const TeacherList& list)
{
    Canvas page(list.personnel == Personnel::Teachers ? "Daftar Guru" : "Daftar Pegawai");
    RuledTable table(page, 1, 20, {1.75, 4.25, 10.25, 14.25, 17.5});
    const auto closePage = [&] {
        table.ruleColumns();
        footer(page);
    };
    PagedList pages(page,
                    {.openPage = [&] { pageHeader(page, table, list); }, .closePage = closePage, .rowsPerPage = 40});

    for (int number = 1; const Employee& person : list.people) {
        pages.row([&] {
            CetakBarisGuru(page, number, person);
            table.endRow(0.04);
        });
        ++number;
    }
    pages.block([&] {
        page.down(list.people.empty() ? 0 : 0.33);
        page.newLine();
        signatureBlock(page, {13.5, {"MENGETAHUI,", "Kepala Sekolah,"}, list.school.NamaKasek, list.school.NipKasek});
    });
    closePage();
    return page.finish();
}

} // namespace sorandi::school
