/*
 * Draws the cover and the school-profile page from the same parts: the number box, then emblem and
 * title, then lines of particulars. The canvas keeps a running vertical position, so the order of
 * the calls is the order on the sheet. Both pages end in `finishCoverPage`, which must come last
 * because it finishes the canvas.
 */
#include "reportcard/cover/cover_print.h"

#include "domain/security_number.h"
#include "printing/blocks.h"
#include "printing/fitting.h"

namespace sorandi::reportcard {
namespace {

const QString plainFace = "Sans Serif";
const QString heavyFace = "Arial Black";

void numberBox(Canvas& page, const Cover& cover)
{
    page.setFont({.face = plainFace, .size = 12, .bold = true});
    page.setY(1.2);
    // The text comes before its frame because the frame's lower edge is taken from the position
    // reached after the line.
    page.line(15, cover.school.NDS + "/" + securityNumber(cover.NIS, cover.school));
    page.box(14.75, 1, 20, page.y() + 0.2);
}

void emblemAndTitle(Canvas& page, const Cover& cover)
{
    // The emblem reaches from 2 down to 4.5, which leaves the title at 5 clear of it.
    page.picture(cover.nationalEmblem, 9.5, 2, 2.5, 2.5);
    page.setSize(15);
    page.setY(5);
    page.line(6, "LAPORAN HASIL BELAJAR SISWA");
    page.line(8, "MADRASAH ALIYAH");
    page.newLine();
    page.setSize(18);
    page.down(0.8);
    page.newLine();
    page.setSize(14);
    page.newLine(2);
}

void particular(Canvas& page, const QString& label, const QString& value)
{
    page.line({{4, label}, {10, value}});
}

/// Centres a name of capitals in the cover's face by its length, and keeps a very long one off the sheet's edge.
double schoolNameX(const QString& name)
{
    // A name of 16 characters starts at (52 - 16) / 4.5 - 1 = 7. From 43 characters on, the result
    // would be 1 or less, so the start stays at 1.
    return std::max((52 - static_cast<double>(name.size())) / 4.5 - 1, 1.0);
}

} // namespace

Document CetakCover(const Cover& cover)
{
    Canvas page(("Sampul Rapor " + cover.NIS).trimmed());
    numberBox(page, cover);
    emblemAndTitle(page, cover);
    page.picture(cover.schoolLogo, 8, page.y(), 6, 7.5);
    page.newLine(8);
    page.setFace(heavyFace);
    page.newLine(10);

    page.down(0.5);
    particular(page, "Nama Siswa", ":  " + cover.Nama);
    particular(page, "No. Induk Siswa", ":  " + cover.NIS);

    page.setSize(15);
    page.newLine(2);
    page.line(schoolNameX(cover.school.Namsek), cover.school.Namsek);
    page.line(4, "KANTOR WILAYAH DEPARTEMEN AGAMA");
    // The comparison is exact, and this longer wording starts one unit further left than a name
    // printed as stored.
    if (cover.school.Provinsi == "MERBALIN")
        page.line(8.25, "ZUL MERBALIN");
    else
        page.line(9.25, cover.school.Provinsi);
    return finishCoverPage(page, heavyFace);
}

Document CetakProfilSekolah(const Cover& cover)
{
    const SchoolRecord& school = cover.school;
    // The pair with the empty label continues the address on a second row, so its value begins
    // with blanks where the others have a colon.
    const std::pair<QString, QString> particulars[] = {
        {"Nama Siswa", ":  " + cover.Nama},           {"No. Induk Siswa", ":  " + cover.NIS},
        {"Nama Sekolah", ":  " + school.Namsek},      {"NSS", ":  " + school.NDS},
        {"Alamat Sekolah", ":  " + school.Alamat},    {"", "   Kode Pos : " + school.KodePos},
        {"Desa Kelurahan", ":  " + school.Kelurahan}, {"Kecamatan", ":  " + school.Kecamatan},
        {"Kabupaten/Kotamadya", ":  " + school.Kota}, {"Provinsi", ":  " + school.Provinsi},
    };
    Canvas page(("Profil Sekolah " + cover.NIS).trimmed());
    numberBox(page, cover);
    emblemAndTitle(page, cover);
    page.down(0.5);
    for (const auto& [label, value] : particulars) {
        particular(page, label, value);
        page.newLine();
    }
    return finishCoverPage(page, plainFace);
}

Document finishCoverPage(Canvas& page, const QString& face)
{
    page.setFont({.face = face, .size = 7, .bold = true});
    // The line stands at a fixed height, wherever the body ended, so a body that grows past 28
    // would run into it.
    page.setY(28);
    page.line(8, productLine);
    return narrowedTo(20, page.finish());
}

} // namespace sorandi::reportcard
