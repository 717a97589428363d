/*
 * Builds the printed lists of passwords and security numbers as Documents. Each public function
 * ends in one Handout, holding titles, column heads, rows and signature, which handoutDocument
 * draws, so the page layout is kept in one place. The two password lists share passwordList and
 * differ in the prefix and the wording for the holders. The security number list fills its own
 * Handout and adds a school name and a class line above the table.
 */
#include "access/access_lists_print.h"

#include "domain/dates.h"
#include "domain/numbers.h"
#include "printing/blocks.h"
#include "printing/paged_list.h"

namespace sorandi::access {
namespace {

/// A row of any of the lists, or their column heads.
struct Line {
    QString key;
    QString name;
    QString secret;
};

/// What tells the lists apart.
struct Handout {
    QString documentTitle;
    /// Empty for a list that does not name the school.
    QString schoolName;
    QStringList titles;
    /// Draws what stands between the titles and the table.
    std::function<void(Canvas&)> aboveTable = [](Canvas&) {};
    Line heads;
    std::vector<Line> rows;
    Signature signature;
};

// Serves as the openPage callback of the PagedList, and leaves size 10 set for the rows that
// follow. An empty schoolName still takes up its line, so the titles start at the same height with
// or without a school.
void pageHeader(Canvas& page, RuledTable& table, const Handout& list)
{
    page.setFont(schoolNameFont);
    page.setY(1);
    page.newLine();
    page.line(1, list.schoolName);

    page.setFont({.size = 11, .bold = true});
    const double top = page.y();
    page.newLine();
    for (const QString& title : list.titles)
        page.line(1, title);
    // Measured from the saved top and not from the last title, so the table starts at the same
    // height under one title or two.
    page.setY(top + 0.7);
    page.newLine(2);
    list.aboveTable(page);

    table.head({{{1, "No."}, {2, list.heads.key}, {5, list.heads.name}, {12, list.heads.secret}}});
    page.setFont({.size = 10});
}

Document handoutDocument(const Handout& list)
{
    Canvas page(list.documentTitle);
    RuledTable table(page, 1, 16);
    // The callback holds page, table and list by reference; all three outlive pages, because they
    // are declared before it or passed in.
    PagedList pages(page, {.openPage = [&] { pageHeader(page, table, list); }, .rowsPerPage = 20});

    for (int number = 1; const Line& row : list.rows) {
        pages.row([&] {
            // The secret is set at 13, a little inside its column head at 12.
            page.line({{1, printedNumber(number)}, {2, row.key}, {5, row.name}, {13, row.secret}});
            page.newLine();
            table.endRow(0.02);
        });
        ++number;
    }
    // An empty list gets no signature, but its document is still finished and returned.
    if (!list.rows.empty()) {
        page.setBold(true);
        page.newLine();
        signatureBlock(page, list.signature);
    }
    return page.finish();
}

Document passwordList(const QString& prefix, const QString& holders, const std::vector<DutyPassword>& duties,
                      const Teacher& administrator)
{
    Handout list{
        .documentTitle = "Daftar Password Guru " + prefix,
        .titles = {"DAFTAR PEMAKAIAN PASSWORD " + holders},
        .heads = {"Kode " + prefix, "NAMA Guru", "Password "},
        .signature = {11, {"Mengetahui,", "ADMINISTRATOR,"}, administrator.NamaGuru, administrator.NIP},
    };
    for (const DutyPassword& duty : duties)
        list.rows.push_back({duty.code, duty.NamaGuru, duty.Password});
    return handoutDocument(list);
}

} // namespace

Document CetakPasswordGuruMP(const std::vector<DutyPassword>& duties, const Teacher& administrator)
{
    return passwordList("MP", "GURU MATA PELAJARAN", duties, administrator);
}

Document CetakPasswordGuruBK(const std::vector<DutyPassword>& duties, const Teacher& administrator)
{
    return passwordList("BK", "GURU BIMBINGAN KONSELING", duties, administrator);
}

Document CetakDaftarNomorPengaman(const SecurityNumberList& list)
{
    // Runs inside handoutDocument, while list is still alive, so capturing it by reference is
    // enough. From page 2 on, the line ends in "(Lanjutan)".
    const auto classLine = [&](Canvas& page) {
        const QString continued = page.pageNumber() > 1 ? "  (Lanjutan)" : "";
        page.line({{1, "KELAS :"}, {4, ": " + list.Kelas + " / ROMB.BELAJAR : " + list.Pararel + continued}});
        // The bold of the titles still holds for the class line and is ended here, before the
        // column heads are drawn.
        page.setBold(false);
    };
    Handout handout{
        .documentTitle = "Daftar Nomor Pengaman Siswa",
        .schoolName = list.school.Namsek,
        .titles = {"DAFTAR NO.INDUK SISWA, NAMA SISWA DAN NOMOR PENGAMAN SISWA",
                   "(NDS. Sekolah : " + list.school.NDS + ")"},
        .aboveTable = classLine,
        .heads = {"NO.INDUK", "NAMA SISWA", "NO.PENGAMAN "},
        .signature = {11,
                      {"MERBALIN, " + longDate(list.date), "Mengetahui,", "KEPALA SEKOLAH,"},
                      list.school.NamaKasek,
                      list.school.NipKasek},
    };
    for (const NumberedStudent& student : list.students)
        handout.rows.push_back({student.NIS, student.Namalengkap, student.TND});
    return handoutDocument(handout);
}

} // namespace sorandi::access
