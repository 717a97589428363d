/*
 * Describes what a master-register sheet contains, as two columns of sections made of labelled
 * items, without drawing anything. An item joins fixed texts with pieces, each of which names a
 * column and a function that turns its value into text. The item builders are shared by both
 * registers, and items marked for one register are dropped for the other. sheetColumns picks the
 * layout, filters it and then numbers the items in reading order, so adding or moving a numbered
 * item shifts the numbers after it.
 */
#include "registers/sheets/sheet_items.h"

#include "domain/dates.h"
#include "domain/numbers.h"

namespace sorandi::registers {
namespace {

using enum Line;
using enum Register;
using Items = std::vector<SheetItem>;

Piece stored(const QString& column)
{
    return {column, [](const Value& value) { return value.text(); }};
}

Piece trimmed(const QString& column)
{
    return {column, [](const Value& value) { return value.text().trimmed(); }};
}

/// Counts and measures are typed freely, so what is no number prints as it was typed.
Piece number(const QString& column)
{
    // The value is parsed from its text and printed in the uniform form of printedNumber only if
    // that succeeds.
    return {column, [](const Value& value) {
                const Number amount = parseNumber(value.text());
                return amount ? printedNumber(amount) : value.text();
            }};
}

Piece date(const QString& column, const QString& format = "dd-mmmm-yyyy")
{
    // The format is captured by value, because the function is called long after this one has
    // returned.
    return {column, [format](const Value& value) { return formatDate(value.date(), format); }};
}

/// One line's share of a long text.
Piece lineOf(const QString& column, int line)
{
    constexpr int width = 25;
    // Line breaks become spaces before the cut, so that a typed break neither splits a printed
    // line nor counts as two characters.
    return {column, [line](const Value& value) { return value.text().replace("\r\n", " ").mid(line * width, width); }};
}

// The left list is taken by value and extended, which lets builders be chained, as in relative() +
// life().
Items operator+(Items items, const Items& more)
{
    items.insert(items.end(), more.begin(), more.end());
    return items;
}

// The register matters here only for the first label; the last item is marked for students and is
// removed later by numberItems.
Items identity(Register of)
{
    return {
        {Numbered, of == Alumni ? "Nama Alumni" : "Nama Siswa"},
        {ShallowSub, "a.  Nama Lengkap", {stored("Namalengkap")}},
        {ShallowSub, "b.  Nama Panggilan", {stored("NamaPanggilan")}},
        {Numbered, "Jenis Kelamin", {stored("Kelamin")}},
        {Numbered, "Tempat dan Tanggal lahir", {trimmed("TmpLahir"), ", ", date("TglLahir")}},
        {Numbered, "Agama", {stored("Agama")}},
        {Numbered, "Kewarganegaraan", {stored("WN")}},
        {Numbered, "Anak keberapa", {number("Anakke")}},
        {Numbered, "Jumlah saudara kandung", {number("Jumkandung")}},
        {Numbered, "Jumlah saudara tiri", {number("Jumtiri")}},
        {Numbered, "Jumlah saudara angkat", {number("jumangkat")}},
        {Numbered, "Anak yatim/piatu/yatim piatu", {stored("yatim")}},
        {Numbered, "Bahasa sehari-hari di rumah", {stored("bahasa")}, Students},
    };
}

// The postcode comes in ready-made because its treatment varies: home() prints it as stored, while
// relative() may have it trimmed.
Items address(const Piece& postcode)
{
    return {
        {Numbered, "Alamat", {trimmed("Alamat")}},
        {Sub, "a.  Kelurahan", {trimmed("Kelurahan")}},
        {Sub, "b.  Kecamatan", {trimmed("Kecamatan")}},
        {Sub, "c.  Kota/kabupaten ", {trimmed("Kota")}},
        {Sub, "d.  Kode Pos", {postcode}},
    };
}

Items home()
{
    // The telephone number stands twice, once for each register, and filtering leaves one. For an
    // alumnus it is read from the career row instead of the row of the section.
    const Items living = {
        {Numbered, "Nomor Telpon", {stored("Telpon")}, Students},
        {Numbered, "Nomor Telpon", {stored("Telpon")}, Alumni, &RegisterSheet::career},
        {Numbered, "Bertempat tinggal di", {stored("Tinggal")}},
        {Numbered, "Jarak rumah ke sekolah", {number("Jarak"), " km."}, Students},
    };
    return address(stored("KodePos")) + living;
}

// Height and weight share one item, so their units are fixed texts between the two pieces.
Items health()
{
    return {
        {Numbered, "Golongan Darah", {stored("goldarah")}},
        {Numbered, "Penyakit yang pernah diderita", {stored("penyakit")}},
        {Numbered, "Kelainan jasmani", {stored("cacat")}},
        {Numbered, "Tinggi dan berat badan", {number("tinggi"), " cm. / ", number("berat"), " kg."}},
    };
}

// The headings without pieces carry the number, and the lettered lines below them hold the values.
Items schooling()
{
    return {
        {Numbered, "Pendidikan sebelumnya"},
        {Sub, "a.  Lulusan dari", {stored("lulusandari")}},
        {Sub, "b.  Tanggal dan Nomor STTB", {stored("NoSTTB"), " / ", stored("TahunSTTB")}},
        {Sub, "c.  Lama belajar", {stored("lamabelajar")}},
        {Numbered, "Pindahan"},
        {Sub, "a.  Dari sekolah", {stored("pindahan")}},
        {Sub, "b.  Alasan", {stored("alasan")}},
        {Numbered, "Diterima di sekolah ini"},
        {Sub, "a.  Di kelas", {stored("dikelas")}},
        {Sub, "b.  Tanggal", {date("tglditerima")}},
    };
}

/// A father, mother or guardian. `alsoTrimmed` names columns that otherwise print as they are stored.
Items relative(const QStringList& alsoTrimmed = {})
{
    // Columns outside the list print as stored. With {"KodePos"}, for example, the postcode is
    // trimmed while Nama, Agama and WN are not; places, education, work and telephone are trimmed
    // regardless.
    const auto text = [&](const QString& column) {
        return alsoTrimmed.contains(column) ? trimmed(column) : stored(column);
    };
    const Items person = {
        {Numbered, "Nama", {text("Nama")}},
        {Numbered, "Tempat dan tanggal lahir", {trimmed("TmpLahir"), ", ", date("TglLahir")}},
        {Numbered, "Agama", {text("Agama")}},
        {Numbered, "Kewarganegaraan", {text("WN")}},
        {Numbered, "Pendidikan", {trimmed("Pendidikan")}},
        {Numbered, "Pekerjaan", {trimmed("Pekerjaan")}},
        {Numbered, "Penghasilan per bulan", {trimmed("Penghasilan")}, Students},
    };
    // The address comes between the personal items and the telephone, so its heading takes the
    // number after work or, for students, after income.
    return person + address(text("KodePos")) + Items{{Numbered, "Nomor Telpon", {trimmed("Telpon")}}};
}

// Only the parents in the student layout get these items. The date of death has a line kind of its
// own and takes no number.
Items life()
{
    return {
        {Numbered, "Masih hidup/meninggal dunia", {trimmed("Hidup")}},
        {DeathDate, "Tanggal Meninggal Dunia", {date("TglMati", "dd-mmm-yyyy")}},
    };
}

// The achievements run over three lines of 25 characters, so text after the 75th is not printed.
// The two continuation lines have no label and no number.
Items hobbies()
{
    return {
        {Numbered, "Kesenian", {trimmed("ketkesenian")}},
        {Numbered, "Olah raga", {trimmed("ketolahraga")}},
        {Numbered, "Organisasi", {trimmed("ketorganisasi")}},
        {Numbered, "Lain-lain (Prestasi)", {lineOf("prestasi", 0)}},
        {Continued, {}, {lineOf("prestasi", 1)}},
        {Continued, {}, {lineOf("prestasi", 2)}},
    };
}

Items scholarship()
{
    // Year and classes are joined into one line: 2004, X and XI would print as "2004/Kelas X s.d.
    // XI".
    return {
        {Numbered, "Menerima Bea Siswa"},
        {Sub,
         "a.  Dari Tahun",
         {stored("tahunbeasiswa1"), "/Kelas ", stored("darikelas1"), " s.d. ", stored("kekelas1")}},
        {Sub, "b.  Promotor", {stored("beasiswadari1")}},
        {Sub, "c.  Alasan bea siswa", {stored("alasan")}},
    };
}

/// For a student, who has not left yet, this and the career hold dashes.
Items leaving()
{
    // Both versions have the same two numbered headings and differ in the lines under them. The
    // alumni lines read the departure date twice, once in full and once as the year alone.
    return {
        {Numbered, "Meninggalkan sekolah"},
        {Sub, "a.  Tanggal keluar sekolah", {" -"}, Students},
        {Sub, "b.  Alasan", {" -"}, Students},
        {Sub, "a.  Tanggal keluar ", {date("TglKeluar")}, Alumni},
        {Sub, "b.  Alasan", {stored("Alasan")}, Alumni},
        {Numbered, "Akhir Pendidikan"},
        {DeepSub, "a.  Tamat belajar", {"Tahun  -"}, Students},
        {Sub, "b.  STTB Nomor", {"- "}, Students},
        {Sub, "a.  Tamat belajar", {"Tahun ", date("TglKeluar", "yyyy")}, Alumni},
        {Sub, "b.  STTB Nomor", {stored("NoSTTB"), "/", stored("TahunSTTB")}, Alumni},
    };
}

Items career()
{
    // Each register keeps two numbered items here, so the marks on the lines have to stay paired
    // with their headings.
    return {
        {Numbered, "Melanjutkan di", {" - "}, Students},
        {Numbered, "Bekerja di", {" - "}, Students},
        {Sub, "a.  Tanggal mulai bekerja", {" - "}, Students},
        {Sub, "b.  Nama Perusahaan", {" - "}, Students},
        {Sub, "c.  Penghasilan", {" - "}, Students},
        {Numbered, "Melanjutkan di :", {}, Alumni},
        {RunOn, "a. ", {stored("Melanjutkan")}, Alumni},
        {Sub, "b. Nama Sekolah/Uni", {stored("NamaSekolah")}, Alumni},
        {Sub, "c. Pendidikan Terakhir ", {stored("PendAkhir")}, Alumni},
        {Numbered, "Bekerja di : ", {}, Alumni},
        {RunOn, "a. ", {stored("Bekerja")}, Alumni},
        {Sub, "b. Nama Kantor ", {stored("NamaKantor")}, Alumni},
        {Sub, "c. Jabatan ", {stored("Jabatan")}, Alumni},
    };
}

using Columns = std::array<std::vector<SheetSection>, 2>;
using Sheet = RegisterSheet;

SheetSection fatherSection(Items items)
{
    return {"E. KETERANGAN TENTANG AYAH KANDUNG", &Sheet::father, std::move(items), true};
}

SheetSection motherSection(Items items)
{
    return {"F. KETERANGAN TENTANG IBU KANDUNG", &Sheet::mother, std::move(items), true};
}

// The number of empty lines before the section differs between the layouts: two for students, one
// for alumni.
SheetSection guardianSection(Items items, int emptyLinesBefore)
{
    return {"G. KETERANGAN TENTANG WALI", &Sheet::guardian, std::move(items), true, emptyLinesBefore};
}

Columns studentColumns()
{
    // Sections C and D read the same row, since a student's health columns are kept with the
    // schooling data.
    std::vector<SheetSection> left = {
        {"A. KETERANGAN TENTANG DIRI SISWA", &Sheet::personal, identity(Students)},
        {"B. KETERANGAN TEMPAT TINGGAL", &Sheet::address, home()},
        {"C. KETERANGAN KESEHATAN", &Sheet::schooling, health()},
        {"D. KETERANGAN PENDIDIKAN", &Sheet::schooling, schooling()},
        fatherSection(relative() + life()),
    };
    // Section J names the career row, which is not read for a student; its items consist of fixed
    // texts and need no column. Leaving school has no section of its own here but follows the
    // scholarship in section I.
    std::vector<SheetSection> right = {
        motherSection(relative() + life()),
        guardianSection(relative(), 2),
        {"H. KEGEMARAN SISWA", &Sheet::hobbies, hobbies()},
        {"I. KETERANGAN PERKEMBANGAN SISWA", &Sheet::scholarship, scholarship() + leaving()},
        {"J. KETERANGAN SETELAH SELESAI PENDIDIKAN", &Sheet::career, career()},
    };
    return {std::move(left), std::move(right)};
}

Columns alumniColumns()
{
    // Alumni have no health section, and their parents no life() items. The sections are therefore
    // lettered differently from the student layout up to D, while E, F and G are shared.
    std::vector<SheetSection> left = {
        {"A. KETERANGAN TENTANG DIRI ALUMNI", &Sheet::personal, identity(Alumni)},
        {"B. KETERANGAN TEMPAT TINGGAL", &Sheet::address, home()},
        {"C. KETERANGAN PENDIDIKAN", &Sheet::schooling, schooling()},
        fatherSection(relative({"KodePos"})),
    };
    std::vector<SheetSection> right = {
        motherSection(relative({"Nama", "Agama", "WN"})),
        guardianSection(relative({"Nama"}), 1),
        {"H. MENINGGALKAN SEKOLAH", &Sheet::career, leaving()},
        {"I. KETERANGAN SETELAH SELESAI PENDIDIKAN", &Sheet::career, career()},
    };
    return {std::move(left), std::move(right)};
}

int numberAfter(int previous, Register of)
{
    // These numbers are passed over on an alumnus's sheet. Identity ends there at 10 and the
    // address starts at 12, the number it also has for a student, whose item 11 is the language
    // spoken at home.
    static const QList<int> unusedForAlumni = {11, 15, 27, 28, 37, 39};
    const int next = previous + 1;
    // The call repeats itself because unused numbers can be neighbours: after 26 come 27 and 28,
    // both unused, so the result is 29.
    return of == Alumni && unusedForAlumni.contains(next) ? numberAfter(next, of) : next;
}

/// Keeps the items that this register has, and numbers them on from `lastNumber`.
void numberItems(std::vector<SheetItem>& items, Register of, int& lastNumber)
{
    // Removal has to come before numbering, or dropped items would use up numbers. An item without
    // a register mark is kept for both.
    std::erase_if(items, [&](const SheetItem& item) { return item.only && item.only != of; });
    for (SheetItem& item : items) {
        if (item.line == Numbered) {
            // The counter is the caller's, so the next section carries on where this one stops.
            lastNumber = numberAfter(lastNumber, of);
            item.label.prepend(QString::number(lastNumber) + ".  ");
        }
    }
}

} // namespace

Columns sheetColumns(Register of)
{
    Columns columns = of == Alumni ? alumniColumns() : studentColumns();
    // One counter serves both columns, the left from top to bottom and then the right. A student's
    // items run from 1 to 60 this way, and an alumnus's end at 50.
    int lastNumber = 0;
    for (std::vector<SheetSection>& column : columns)
        for (SheetSection& section : column)
            numberItems(section.items, of, lastNumber);
    return columns;
}

} // namespace sorandi::registers
