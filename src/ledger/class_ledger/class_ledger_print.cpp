#include "ledger/class_ledger/class_ledger_print.h"

#include "domain/dates.h"
#include "printing/blocks.h"
#include "printing/paged_list.h"

namespace sorandi::ledger {
namespace {

constexpr int studentsPerPage = 10;

double subjectColumnX(int column)
{
    return 9.4 + 1.1 * column;
}

void CetakKopLegger(Canvas& page, RuledTable& table, const ClassLedger& ledger)
{
    const LedgerSelection& selection = ledger.selection;
    page.setFont({.face = "Arial Black", .size = 12});
    page.setY(0.5);
    page.line(0.5, ledger.school.Namsek);

    const double titleY = page.y();
    page.setFont({.size = 11, .bold = true});
    page.line(0.5, "DAFTAR NILAI KELAS SEMESTER " + semesterLabel(selection.semester).mid(3));
    page.setY(titleY + 0.7);
    page.line(
        {{0.5, "KELAS"}, {3.5, ": " + selection.schoolClass.printedName + " / ROMB.BELAJAR : " + selection.Pararel}});

    page.setFont({.size = 9});
    page.line(0.5, "Pemahaman/Penerapan Konsep (PPK), Praktik (PRK), Sikap/Minat (SKP)");
    page.line(0.5, "Keterangan Sikap/Minat : AB = Amat Baik; Bk = Baik; Ck = Cukup; Kr = Kurang, Rd = Rendah");
    page.newLine();

    std::vector<Cell> heads = {{0.5, "No."}, {1.5, "No.Induk / No.Tes"}, {4.5, "Nama Siswa"}, {8.4, "Rnh"}};
    for (int column = 0; const QString& code : ledger.columns)
        heads.push_back({subjectColumnX(column++), code});
    page.down(0.02);
    table.head({heads}, 0.1);
}

void CetakBarisSiswa(Canvas& page, int number, const LedgerEntry& entry)
{
    const auto domainLine = [&](const QString& domain, QString SubjectCells::*cell) {
        page.put(8.4, domain);
        for (int column = 0; const SubjectCells& subject : entry.cells)
            page.put(subjectColumnX(column++), subject.*cell);
        page.newLine();
    };
    const QStringList name = page.PecahBaris(entry.student.Namalengkap, 19, 2);

    page.down(0.02);
    page.put(0.5, printedNumber(number));
    page.put(1.5, entry.student.NIS + " / " + entry.student.NoPeserta);
    page.put(4.5, name[0]);
    domainLine("PPK", &SubjectCells::PPK);
    page.put(4.5, name[1]);
    domainLine("PRK", &SubjectCells::PRK);
    domainLine("SKP", &SubjectCells::SKP);
}

void signPage(Canvas& page, const ClassLedger& ledger)
{
    const Teacher& homeroom = ledger.selection.homeroomTeacher;
    const QString date = longDate(ledger.selection.date);
    page.newLine();
    signatureBlocks(page, {{1.5, {"MENGETAHUI,", "KEPALA SEKOLAH,"}, ledger.school.NamaKasek, ledger.school.NipKasek},
                           {21.5, {date, "WALI KELAS,"}, homeroom.NamaGuru, homeroom.NIP}});
    if (ledger.footer)
        landscapeFooter(page);
}

} // namespace

Document CetakLegger(const ClassLedger& ledger)
{
    Canvas page("Legger Nilai", Orientation::Landscape);
    if (ledger.entries.empty())
        return page.finish();

    const double lebarx = ledger.selection.schoolClass.programme == Programme::None ? 28 : 25;
    RuledTable table(page, 0.5, 0.5 + lebarx);
    PagedList pages(
        page, {.openPage = [&] { CetakKopLegger(page, table, ledger); }, .closePage = [&] { signPage(page, ledger); }});

    for (int number = 1; const LedgerEntry& entry : ledger.entries) {
        // A full page is turned even when the next student is not printed.
        if (pages.rowsOnPage() == studentsPerPage)
            pages.breakPage();
        if (!entry.cells.empty()) {
            pages.row([&] {
                CetakBarisSiswa(page, number, entry);
                table.endRow(0.2);
            });
        }
        ++number;
    }
    signPage(page, ledger);
    return page.finish();
}

} // namespace sorandi::ledger
