/*
 * Draws the register of a group in landscape, eight students a page, each student taking three
 * lines of text. PagedList calls CetakKepala to head a page and closePage to sign a full one;
 * Cetak8355 signs the last page itself. Parts that a student lacks, such as address or career,
 * stay blank without shifting the other columns.
 */
#include "registers/classes/form_8355_print.h"

#include "domain/classes.h"
#include "domain/dates.h"
#include "domain/numbers.h"
#include "printing/blocks.h"
#include "printing/paged_list.h"

namespace sorandi::registers {
namespace {

void CetakKepala(Canvas& page, RuledTable& table, const ClassRegister& group, const SchoolRecord& school)
{
    page.setFont({.size = 10});
    page.setY(0.2);
    page.put(25, "Model 8355");
    page.setFont(schoolNameFont);
    page.newLine();
    page.line(0.25, school.Namsek);

    // A code typed in small letters finds its students too.
    const std::optional<SchoolClass> known = findClass(group.Kelas.toUpper());
    // A class that findClass does not know is printed as it was typed.
    const QString printedClass = known ? known->printedName : group.Kelas;
    // The programme is whatever follows the first slash: a printed name "XI/IPA" would give "IPA",
    // and a name without a slash gives "-".
    const QString vprogstudi = printedClass.contains('/') ? printedClass.section('/', 1) : "-";
    page.setFont({.size = 9, .bold = true});
    page.line({{0.25, "KELAS "}, {5, ": " + printedClass + " / Romb.Belajar : " + group.Pararel}});
    page.line({{0.25, "PROGRAM STUDI "}, {5, ": " + vprogstudi}});
    page.line({{0.25, "JUMLAH SISWA"}, {5, ": " + QString::number(group.students.size())}});

    table.head({{{0.25, "No."},
                 {1, "NO.INDUK"},
                 {3, "NAMA SISWA"},
                 {8.5, "NAMA ORANGTUA/WALI"},
                 {14, "ALAMAT RUMAH "},
                 {20.25, "THN.KENAIKAN KELAS"},
                 {24.25, "Ijazah / TAHUN"}},
                {{1, "KELAMIN"}, {3, "AGAMA, TGL LAHIR"}, {20.25, "KLS.X"}, {21.5, "KLS.XI"}, {22.75, "KLS.XII"}}});
    page.setBold(false);
}

QStringList addressLines(const std::optional<Address>& address)
{
    // Three empty strings stand in for a missing address, so that the caller can use the indexes 0
    // to 2 either way.
    if (!address)
        return QStringList(3);
    return {address->Alamat, address->Kelurahan + " (" + address->KodePos + ")",
            address->Kecamatan + ", " + address->Kota};
}

void CetakBarisSiswa(Canvas& page, int number, const RegisteredStudent& student)
{
    // The career shares the student's first line, so it is put there before page.line moves on to
    // the next one.
    if (const std::optional<SchoolCareer>& career = student.career) {
        page.put(20.25, career->Rapor1);
        page.put(21.5, career->Rapor2);
        page.put(23, career->Rapor3);
        page.put(24.25, career->NoSTTB + "/" + career->TahunSTTB);
    }
    const QStringList address = addressLines(student.address);
    page.line({{0.25, printedNumber(number)},
               {1, student.NIS},
               {3, student.Namalengkap},
               {8.5, student.parent},
               {14, address[0]}});
    page.line({{1, student.kelamin}, {3, student.Agama}, {14, address[1]}});
    page.line({{3, student.Tmplahir + ", " + shortDate(student.Tgllahir)}, {14, address[2]}});
}

void closePage(Canvas& page, const SchoolRecord& school, QDate date)
{
    page.newLine();
    signatureBlocks(page, {{3, {"MENGETAHUI,", "PENGAWAS,"}, school.NamaWas, school.NipWas},
                           {20.25, {longDate(date), "KEPALA SEKOLAH,"}, school.NamaKasek, school.NipKasek}});
    landscapeFooter(page);
}

} // namespace

Document Cetak8355(const ClassRegister& group, const SchoolRecord& school, QDate date)
{
    Canvas page("Model 8355 " + group.Kelas + " " + group.Pararel, Orientation::Landscape);
    // This return has to come before the table and the pages are set up, as the code below signs a
    // last page whether or not it has rows.
    if (group.students.empty())
        return page.finish();

    RuledTable table(page, 0.25, 27.75);
    // The page is limited by the count of rows, not by height: 17 students fill pages of 8, 8 and
    // 1.
    PagedList pages(page, {.openPage = [&] { CetakKepala(page, table, group, school); },
                           .closePage = [&] { closePage(page, school, date); },
                           .rowsPerPage = 8});
    for (int number = 1; const RegisteredStudent& student : group.students) {
        pages.row([&] {
            CetakBarisSiswa(page, number, student);
            // The first call leaves no space below its rule and the second asks for 0.01, so two
            // rules stand close together under a student, followed by a gap of 0.2.
            table.endRow(0.2, 0);
            table.endRow(0.01, 0.2);
        });
        ++number;
    }
    // Full pages are closed by the callback when the next one is needed; the last has no successor
    // and is closed here.
    closePage(page, school, date);
    return page.finish();
}

} // namespace sorandi::registers
