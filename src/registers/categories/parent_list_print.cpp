/*
 * Lays out families as a landscape list, the parents on the left and their students beside them.
 * linesOf turns a family into lines of cells, and CetakBarisOrtu passes these to the paged list in
 * portions that fit a page. The paged list opens pages with the head and closes full ones with a
 * double rule and a footer. The last page gets its signatures and footer directly.
 */
#include "registers/categories/parent_list_print.h"

#include "domain/dates.h"
#include "domain/numbers.h"
#include "printing/blocks.h"
#include "printing/paged_list.h"
#include "registers/categories/category_head_print.h"

#include <map>

namespace sorandi::registers {
namespace {

using Lines = std::vector<std::vector<Cell>>;

/// What a page holds. The head of a boarding house may be the guardian of more students than that.
constexpr std::size_t linesPerPage = 36;

QString titleOf(const ParentSelection& selection)
{
    return "Daftar Orangtua/Wali Murid " + classificationName(selection.by);
}

QString subtitleOf(const ParentSelection& selection)
{
    static const std::map<ParentsBy, QString> labels = {
        {ParentsBy::Income, "Besar Penghasilan : "},
        {ParentsBy::Education, "Tingkat Pendidikan : "},
        {ParentsBy::Work, "Jenis Pekerjaan : "},
        {ParentsBy::Guardianship, "Status Perwalian : "},
        {ParentsBy::ChildrenInCare, "Jumlah Anak yang diampu : "},
        {ParentsBy::Position, "Status Jabatan : "},
    };
    // Only the kind of work and the profession are trimmed. Work "Profesional" with profession "
    // Dokter " gives "Jenis Pekerjaan : Profesional (Dokter)".
    const QString value = selection.by == ParentsBy::Work ? selection.value.trimmed() : selection.value;
    const QString profession = selection.isProfession() ? " (" + selection.profession.trimmed() + ")" : QString();
    return labels.at(selection.by) + value + profession;
}

void CetakKepala(Canvas& page, RuledTable& table, const FamilyReport& report)
{
    categoryHead(page, 0.75, report.school.Namsek, titleOf(report.selection), subtitleOf(report.selection));
    // linesOf repeats these positions for its cells, so a column has to be moved in both places.
    table.head({{{0.75, "No."},
                 {1.5, "No.ID"},
                 {4, "Nama Ayah & Ibu"},
                 {9.5, "Alamat Rumah"},
                 {16.5, "Nama Anak"},
                 {22.5, "NIS & Kelas"},
                 {25.5, "Status Wali"}}},
               0.22);
    page.setFont({.size = 10});
}

/// The wording depends on the student's place in the family's list, counted from 1.
QString relationOf(const Ward& ward, std::size_t place)
{
    // Places 1 to 3 stand beside the parents' own three lines; from the fourth on, a student's
    // line has nothing to its left.
    if (ward.inCharge == InCharge::Father)
        return place <= 3 ? "Ayah" : "Ayah Kandung";
    if (ward.inCharge == InCharge::Mother)
        return place == 3 ? "Ibu kandung" : "Ibu Kandung";
    return "Wali";
}

/// The parents and their address take three lines, and the students stand beside them, one a line.
Lines linesOf(int number, const Family& family)
{
    // In characters. The name column runs from 4 to 9.5, where the address begins.
    constexpr int longestName = 25;
    const Parent& father = family.father;
    const QStringList address = father.address.lines();
    Lines lines = {
        {{0.75, printedNumber(number)}, {1.5, father.KTP}, {4, father.Nama.left(longestName)}, {9.5, address[0]}},
        {{1.5, family.motherKTP}, {4, family.motherName.left(longestName)}, {9.5, address[1]}},
        {{9.5, address[2]}},
    };
    // Makes room before the loop below indexes the lines. Two students leave the three lines of
    // the parents; five give five lines, the last two holding student cells only.
    lines.resize(std::max(lines.size(), family.wards.size()));
    for (std::size_t index = 0; const Ward& ward : family.wards) {
        lines[index].insert(lines[index].end(), {{16.5, ward.Namalengkap},
                                                 {22.5, ward.NIS + " / " + ward.Kelas + "/" + ward.Pararel},
                                                 {25.5, relationOf(ward, index + 1)}});
        ++index;
    }
    return lines;
}

void CetakBarisOrtu(Canvas& page, PagedList& pages, RuledTable& table, int number, const Family& family)
{
    const Lines lines = linesOf(number, family);
    // A family of 80 lines goes out as portions of 36, 36 and 8.
    for (std::size_t first = 0; first < lines.size(); first += linesPerPage) {
        // The first portion may share its page with other families, while each later one starts a
        // new page.
        if (first > 0)
            pages.breakPage();
        // Each portion is a row of its own to the paged list, closed by its own rule.
        pages.row([&] {
            for (std::size_t index = first; index < std::min(first + linesPerPage, lines.size()); ++index)
                page.line(lines[index]);
            table.endRow(0.02, 0.02);
        });
    }
}

void closeFullPage(Canvas& page)
{
    page.horizontalRule(0.25, 27.75, page.y());
    page.horizontalRule(0.25, 27.75, page.y() + 0.01);
    landscapeFooter(page);
}

void signatures(Canvas& page, const FamilyReport& report)
{
    const Teacher& counsellor = report.counsellor;
    page.newLine();
    signatureBlocks(page, {{1, {"MENGETAHUI,", "KEPALA SEKOLAH,"}, report.school.NamaKasek, report.school.NipKasek},
                           {16.5, {longDate(report.date), "GURU BK,"}, counsellor.NamaGuru, counsellor.NIP}});
}

} // namespace

Document CetakDaftarOrtu(const FamilyReport& report)
{
    Canvas page(titleOf(report.selection), Orientation::Landscape);
    // Leaves before the paged list is made, so neither a head nor signatures are drawn.
    if (report.families.empty())
        return page.finish();

    RuledTable table(page, 0.75, 28.25);
    // There are two limits because the height of a row varies with the number of students: eight
    // rows, or the height of the footer if that is reached sooner.
    PagedList pages(page, {.openPage = [&] { CetakKepala(page, table, report); },
                           .closePage = [&] { closeFullPage(page); },
                           .rowsPerPage = 8,
                           .bottom = landscapeFooterY});
    // The number goes up by family, so the portions of a long one share a single number.
    for (int number = 1; const Family& family : report.families)
        CetakBarisOrtu(page, pages, table, number++, family);
    pages.block([&] { signatures(page, report); });
    // Full pages get their footer from closeFullPage; the last page takes the footer alone,
    // without the double rule.
    landscapeFooter(page);
    return page.finish();
}

} // namespace sorandi::registers
