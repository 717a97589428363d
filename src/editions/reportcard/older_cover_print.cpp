/*
 * Lays out the older cover page and joins the identity page to it as one document. Positions run
 * down the page from the cursor: each block starts where the one before it ended or at a height
 * set by coverPage, so the order of the calls decides the layout.
 */
#include "editions/reportcard/older_cover_print.h"

#include "printing/canvas.h"
#include "printing/fitting.h"
#include "reportcard/cover/identity_print.h"

namespace sorandi::editions {
namespace {

// The lower rule and the uprights are drawn last, because their end depends on where the cursor
// stands after the two lines of text.
void editionBox(Canvas& page)
{
    page.setFont({.face = "Sans Serif", .size = 12, .bold = true});
    page.horizontalRule(14.75, 17.75, 1);
    page.setY(1.2);
    page.line(15, "DUVEZEVAR");
    page.line(15.75, "2004");
    const double bottom = page.y() + 0.2;
    page.horizontalRule(14.75, 17.75, bottom);
    page.separators({14.75, 17.75}, 1, bottom);
}

void schoolAddress(Canvas& page, const SchoolRecord& school)
{
    page.setSize(14);
    // `put` leaves the cursor on its line, so the label and the first address line share it; the
    // other lines follow under the address.
    page.put(2, "Alamat Sekolah : ");
    page.line(6.5, school.Alamat + ", " + school.Kelurahan);
    page.line(6.5, school.Kecamatan);
    page.line(6.5, school.Kota + "  (" + school.KodePos + ")");
}

void nameBox(Canvas& page, const Record& student)
{
    page.setFont({.face = "Arial Black", .size = 14, .bold = true});
    // The box hangs 10 cm below the end of the address rather than at a fixed height: with the
    // cursor at 12 its top rule is at 22 and its text starts at 22.5.
    const double top = page.y() + 10;
    page.horizontalRule(2.5, 18.5, top);
    page.setY(top + 0.5);
    page.line({{4, "Nama Siswa"}, {10, ":  " + student["Namalengkap"].text()}});
    page.line({{4, "No. Induk Siswa"}, {10, ":  " + student["NIS"].text()}});
    const double bottom = page.y() + 0.5;
    page.horizontalRule(2.5, 18.5, bottom);
    page.separators({2.5, 18.5}, top, bottom);
}

Document coverPage(const reportcard::StudentIdentity& identity, const QImage& logo)
{
    Canvas page("Sampul Rapor " + identity.student["NIS"].text());
    editionBox(page);
    page.picture(logo, 10, 2, 2, 2.5);
    page.setSize(14);
    // A fixed height for the title, independent of where the edition box left the cursor.
    page.setY(5);
    page.line(6.5, "LAPORAN HASIL BELAJAR SISWA");
    page.line(7.2, "SEKOLAH MENENGAH ATAS");
    page.setSize(18);
    page.down(0.8);
    page.line(6.5, identity.school.Namsek);
    schoolAddress(page, identity.school);
    nameBox(page, identity.student);
    // Only the cover goes through narrowedTo; the identity page is appended later, just as its own
    // routine returns it.
    return narrowedTo(20, page.finish());
}

} // namespace

Document CetakSampul(const reportcard::StudentIdentity& identity, const CoverSetPictures& pictures, QDate today)
{
    Document set = coverPage(identity, pictures.logo);
    const Document identityPage = reportcard::CetakIdentitasSiswa(
        identity, pictures.photo, today,
        {.previousSchool = "SMP/MTs.",
         .printsClassCodes = true,
         .fathersHome = true,
         .plainGuardianWork = true,
         .photoX = 10,
         .footer = false});
    // The cover's pages must come first, since the identity pages are added at the end of the same
    // document.
    set.pages.insert(set.pages.end(), identityPage.pages.begin(), identityPage.pages.end());
    return set;
}

} // namespace sorandi::editions
