/*
 * Prints the identity page as seventeen numbered items, from the student through schooling and
 * parents to the guardian, followed by signature and photo. The groups share the canvas's running
 * position, so each starts where the one before it ended and their order must follow the
 * numbering. The small helpers set the font before they write, since the previous helper may have
 * left another one. `IdentityLayout` selects between variants in wording, address, photo position
 * and ending.
 */
#include "reportcard/cover/identity_print.h"

#include "domain/dates.h"
#include "domain/numbers.h"
#include "printing/blocks.h"
#include "printing/fitting.h"
#include "reportcard/cover/cover_print.h"

#include <QHash>

namespace sorandi::reportcard {
namespace {

const Font labelFont{.size = 10, .bold = true};
const Font valueFont{.face = "Verdana", .size = 10};
const QString colon = ":  ";
constexpr double gap = 0.1;

QString trimmed(const Value& value)
{
    return value.text().trimmed();
}

void item(Canvas& page, const QString& label, const QString& value = {}, const Font& font = valueFont)
{
    // Label and value share a row: `put` writes the label without ending the row, and `line` then
    // ends it. A heading passes no value but still needs that second call to move down.
    page.setFont(labelFont);
    page.put(3.5, label);
    page.setFont(font);
    page.line(10, value);
}

/// An item set off from what stands above it.
void section(Canvas& page, const QString& label, const QString& value = {})
{
    page.down(gap);
    item(page, label, value);
}

void subItem(Canvas& page, const QString& label, const QString& value)
{
    // Unlike an item, label and value here share one font, so a single `line` call can write both.
    page.setFont(valueFont);
    page.line({{4.5, label}, {10, value}});
}

/// The lines under a street; dashes where there is no address.
void addressLines(Canvas& page, const std::optional<Record>& address, const QString& telephone)
{
    // The same column names are read from the student's home, a parent's row and the guardian's
    // row, so a column added here must exist in all of them.
    static const std::pair<const char*, const char*> parts[] = {
        {"a.  Kelurahan", "Kelurahan"},
        {"b.  Kecamatan", "Kecamatan"},
        {"c.  Kota/kabupaten", "Kota"},
        {"d.  Kode Pos", "KodePos"},
    };
    page.setFont(valueFont);
    // The dash appears just when there is no row at all. A row whose `KodePos` is empty prints the
    // colon with nothing after it.
    for (const auto& [label, column] : parts)
        page.line({{10.5, label}, {15, ": " + (address ? trimmed((*address)[column]) : "-")}});
    page.setFont(labelFont);
    page.put(4.5, "Telepon");
    page.setFont(valueFont);
    // The telephone arrives with its colon already in place, because the callers differ in what
    // they print when there is none.
    page.line(10, telephone);
}

void personalItems(Canvas& page, const Record& student, const Record& home)
{
    item(page, " 1.   Nama Siswa", colon + student["Namalengkap"].text());
    item(page, " 2.   Nomor Induk", colon + student["NIS"].text());
    item(page, " 3.   Tempat dan Tanggal Lahir",
         colon + trimmed(student["TmpLahir"]) + ", " + longDate(student["TglLahir"].date()));
    item(page, " 4.   Jenis Kelamin", colon + student["Kelamin"].text());
    item(page, " 5.   Agama", colon + student["Agama"].text());
    item(page, " 6.   Status Anak",
         colon + "Anak ke " + printedNumber(student["Anakke"].number()) + "  dari " +
             printedNumber(student["Jumkandung"].number()) + " saudara kandung",
         {.face = valueFont.face, .size = 12});
    item(page, " 7.   Status dalam keluarga", colon + trimmed(student["yatim"]));
    item(page, " 8.   Alamat Siswa", colon + trimmed(home["Alamat"]));
    // `home` is a plain Record, so it always counts as an address here. A student without a home
    // row gets empty values after the colons, not dashes.
    addressLines(page, home, colon + home["Telpon"].text());
}

QString admissionClass(const QString& dikelas, const IdentityLayout& layout)
{
    static const QHash<QString, QString> numerals = {{"1", "I"},  {"2", "II"}, {"3", "III"},
                                                     {"4", "IV"}, {"5", "V"},  {"6", "VI"}};
    static const QHash<QString, QString> classes = {
        {"10", "X"},
        {"11/IPA", "XI/Ilmu-ilmu Alam"},
        {"11/IPS", "XI/Ilmu-ilmu Sosial"},
        {"11/IPB", "XI/Ilmu-ilmu Bahasa"},
        {"12/IPA", "XII/Ilmu-Ilmu Alam"},
        {"12/IPS", "XII/Ilmu-Ilmu Sosial"},
        {"12/IPB", "XII/Ilmu-Ilmu Bahasa"},
    };
    // With class codes, "11/IPA" becomes "XI/Ilmu-ilmu Alam"; with numerals, "1" becomes "I". A
    // class that the chosen table lacks is printed as stored, so "11/IPA" stays unchanged under
    // the numerals.
    return (layout.printsClassCodes ? classes : numerals).value(dikelas, dikelas);
}

void schoolingItems(Canvas& page, const Record& schooling, const IdentityLayout& layout)
{
    section(page, " 9.   Diterima di sekolah ini");
    subItem(page, "a.  Dikelas", ": " + admissionClass(schooling["Dikelas"].text(), layout));
    subItem(page, "b.  Tanggal", ": " + longDate(schooling["TglDiterima"].date()));
    section(page, "10.  Sekolah Asal");
    subItem(page, "a.  Nama Sekolah", colon + schooling["Lulusandari"].text());
    subItem(page, "b.  Alamat Sekolah", colon + schooling["AlamatLulusandari"].text());
    section(page, "11.  Surat Tanda Lulus (STL) " + layout.previousSchool);
    subItem(page, "a.  Tahun", colon + schooling["TahunSTTB"].text());
    subItem(page, "b.  Nomor STTB", colon + schooling["NoSTTB"].text());
}

void parentItems(Canvas& page, const StudentIdentity& identity, const IdentityLayout& layout)
{
    // The layout can insist on the father's address. Otherwise `parentsHome` decides, and a
    // fatherless child in the mother's care gets hers.
    const Record& home = layout.fathersHome ? identity.father : identity.parentsHome();
    section(page, "12.  Orangtua");
    subItem(page, "a.  Nama Ayah", colon + identity.father["Nama"].text());
    subItem(page, "b.  Nama Ibu", colon + identity.mother["Nama"].text());
    section(page, "13.   Alamat Orangtua", colon + trimmed(home["Alamat"]));
    addressLines(page, home, colon + identity.father["Telpon"].text());
    section(page, "14.  Pekerjaan Orangtua");
    subItem(page, "a.  Pekerjaan Ayah", colon + trimmed(identity.father["Pekerjaan"]));
    subItem(page, "b.  Pekerjaan Ibu", colon + trimmed(identity.mother["Pekerjaan"]));
}

void guardianItems(Canvas& page, const StudentIdentity& identity, const IdentityLayout& layout)
{
    // Without a guardian's row each field reads as a dash, so name, address and work print ":  -"
    // instead of a bare colon. The empty optional gives `addressLines` its dashes in the same way.
    const auto field = [&](const char* column) {
        return identity.guardian ? (*identity.guardian)[column] : Value("-");
    };
    section(page, "15.   Nama Wali", colon + field("Nama").text());
    section(page, "16.   Alamat Wali", colon + trimmed(field("Alamat")));
    // This choice depends on `hasGuardian`, not on the row. A guardian whose row was not found
    // still gets a dash, through `field`.
    addressLines(page, identity.guardian, identity.hasGuardian ? colon + field("Telpon").text() : ": -");
    page.down(gap);
    // The gap and the item are written out because `section` has no way to pass on a font, and
    // this value may be set in the label's font.
    item(page, "17.  Pekerjaan Wali", colon + trimmed(field("Pekerjaan")),
         layout.plainGuardianWork ? valueFont : labelFont);
}

} // namespace

Document CetakIdentitasSiswa(const StudentIdentity& identity, const QImage& photo, QDate date,
                             const IdentityLayout& layout)
{
    const SchoolRecord& school = identity.school;
    Canvas page("Identitas Siswa " + identity.student["NIS"].text());
    page.setFont({.face = "Arial Black", .size = 14});
    page.setY(2);
    page.line(8, "IDENTITAS SISWA");
    page.setSize(12);
    // The number comes from `NoReg`, since the student's row may still lack one that has just been
    // issued.
    page.line(6.5, "No.ID Rapor : " + school.NDS + "/" + identity.NoReg);
    page.newLine();

    personalItems(page, identity.student, identity.home);
    schoolingItems(page, identity.schooling, layout);
    parentItems(page, identity, layout);
    guardianItems(page, identity, layout);

    // The guardian's last item ends in one of two fonts, depending on the layout, so the font is
    // set afresh for the signature.
    page.setFont(labelFont);
    page.down(0.2);
    signatureBlock(page, {13.25, {longDate(date), "KEPALA SEKOLAH,"}, school.NamaKasek, school.NipKasek, 3});
    // The photo is placed relative to the end of the signature block, so the block must be drawn
    // first. If that ends at 25, the photo, 4 high, reaches from 22.5 to 26.5 beside it.
    page.picture(photo, layout.photoX, page.y() - 2.5, 3, 4);
    // Either branch finishes the canvas once and narrows the result to 20, as `finishCoverPage`
    // does both itself. `labelFont` names no face, so the footer is set in whatever face `Font`
    // has by default.
    return layout.footer ? finishCoverPage(page, labelFont.face) : narrowedTo(20, page.finish());
}

} // namespace sorandi::reportcard
