/*
 * Lays out a list of alumni as a landscape document of ruled pages. One table of wordings, keyed
 * by classification, supplies the subtitle, the heads of the last column and its cells, so the
 * page head and the rows must use the same key. The paged list calls back to draw the head of a
 * page and to rule and foot a full one, and each alumnus is one row of three printed lines. The
 * last page is closed by hand, after the signature.
 */
#include "registers/categories/alumni_list_print.h"

#include "domain/dates.h"
#include "domain/numbers.h"
#include "printing/blocks.h"
#include "printing/paged_list.h"
#include "registers/categories/category_head_print.h"

#include <map>

namespace sorandi::registers {
namespace {

/// What a classification changes on the page: the subtitle, and the two lines of the last column.
struct Wording {
    // Printed on page 1 only. The further school and year lists word their later pages
    // differently.
    QString firstPageLabel;
    QString laterPagesLabel;
    // Needs two entries, because the page head reads indexes 0 and 1. The result of lastColumn is
    // read the same way.
    QStringList lastHeads;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    QStringList (*lastColumn)(const Alumnus&);
};

QString withDetail(const QString& text, const QString& detail)
{
    return text + " (" + detail + ")";
}

const std::map<AlumniBy, Wording> wordings = {
    {AlumniBy::Work,
     {"Jenis Pekerjaan : ",
      "Jenis Pekerjaan : ",
      {"Nama Kantor/Perusahaan", "Bidang Usaha"},
      [](const Alumnus& who) {
          return QStringList{who.NamaKantor, who.BidUsaha};
      }}},
    {AlumniBy::Education,
     {"Tingkat Pendidikan : ",
      "Tingkat Pendidikan : ",
      {"Nama Sekolah Lanjutan", "Kajian"},
      [](const Alumnus& who) {
          return QStringList{who.NamaSekolah, withDetail(who.Kajian, who.PendAkhir)};
      }}},
    {AlumniBy::Position,
     {"Status Jabatan : ",
      "Status Jabatan : ",
      {"Nama Kantor/Perusahaan", "Jabatan"},
      [](const Alumnus& who) {
          return QStringList{who.NamaKantor, who.Jabatan};
      }}},
    {AlumniBy::FurtherSchool,
     {"Jenis Sekolah Lanjutan : ",
      "Sekolah Lanjutan : ",
      {"Nama Sekolah Lanjutan", "Kajian"},
      [](const Alumnus& who) {
          return QStringList{who.NamaSekolah, who.Kajian};
      }}},
    {AlumniBy::Year,
     {"Angkatan Tahun : ",
      "Periode Angkatan Tahun : ",
      {"Tingkat Pendidikan dan Nama Sekolah", "Tingkat Jabatan dan Nama Kantor"},
      [](const Alumnus& who) {
          // Both lines pair a level with its place, schooling above and work below, as this list
          // is not about one of them.
          return QStringList{withDetail(who.PendAkhir, who.NamaSekolah), withDetail(who.Jabatan, who.NamaKantor)};
      }}},
};

QString titleOf(const AlumniList& list)
{
    return "Daftar Alumni " + classificationName(list.by);
}

void pageHeader(Canvas& page, RuledTable& table, const AlumniList& list, const SchoolRecord& school)
{
    // at() throws for a missing key, so a new AlumniBy value needs an entry in this map as well as
    // a name for the title.
    const Wording& wording = wordings.at(list.by);
    const bool isFirstPage = page.pageNumber() == 1;
    categoryHead(page, 0, school.Namsek, titleOf(list),
                 (isFirstPage ? wording.firstPageLabel : wording.laterPagesLabel) + list.value);
    // The positions match the cells of CetakBarisAlumni. The column rules of the table stand 0.25
    // to the left of them: 0.75 before 1, 18.75 before 19.
    table.head({{{0, "No."},
                 {1, isFirstPage ? "No.Induk" : "No.ID"},
                 {3.5, "Nama Alumni"},
                 {9, "Alamat Rumah"},
                 {16, "No.Telpon"},
                 {19, wording.lastHeads[0]}},
                {{1, list.by == AlumniBy::Year ? "Tgl.Keluar" : "Angkatan"}, {19, wording.lastHeads[1]}}},
               0.02);
    page.setFont({.size = 10});
}

void CetakBarisAlumni(Canvas& page, int number, const Alumnus& who, AlumniBy by)
{
    const QStringList address = who.address.lines();
    const QStringList last = wordings.at(by).lastColumn(who);
    // Everyone on a year list shares the Angkatan that the subtitle prints, so the leaving date
    // takes its place. The second head makes the same choice.
    const QString left = by == AlumniBy::Year ? shortDate(who.TglKeluar) : who.Angkatan;
    page.line({{0, printedNumber(number)},
               {1, who.NIS},
               {3.5, who.Namalengkap},
               {9, address[0]},
               {16, who.Telpon},
               {19, last[0]}});
    page.line({{1, left}, {9, address[1]}, {19, last[1]}});
    page.line(9, address[2]);
}

} // namespace

Document CetakDaftarAlumni(const AlumniList& list, const SchoolRecord& school)
{
    Canvas page(titleOf(list), Orientation::Landscape);
    RuledTable table(page, 0, 27.5, {0.75, 3.25, 8.75, 15.75, 18.75});
    const auto closePage = [&] {
        table.ruleColumns();
        landscapeFooter(page);
    };
    PagedList pages(
        page, {.openPage = [&] { pageHeader(page, table, list, school); }, .closePage = closePage, .rowsPerPage = 8});

    for (int number = 1; const Alumnus& who : list.alumni) {
        pages.row([&] {
            CetakBarisAlumni(page, number, who, list.by);
            table.endRow(0.04);
        });
        ++number;
    }
    page.newLine(2);
    signatureBlock(page, {17, {"Kepala Sekolah,"}, school.NamaKasek, school.NipKasek});
    // The paged list closes the pages it turns. This one is not turned, so its column rules and
    // footer are drawn here.
    closePage();
    return page.finish();
}

} // namespace sorandi::registers
