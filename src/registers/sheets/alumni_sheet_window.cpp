/*
 * Supplies the alumni side of SheetWindow: the list for the grid, its caption, the name search and
 * the printing of a sheet. The base class is told to use Register::Alumni, and calls back through
 * the overrides below.
 */
#include "registers/sheets/alumni_sheet_window.h"

#include "registers/sheets/sheet_print.h"

namespace sorandi::registers {

frmBukuIndukAlumni::frmBukuIndukAlumni(Context& context)
    : SheetWindow(context, "Buku Induk Alumni", Register::Alumni, "Data Alumni dimaksud tidak ditemukan...",
                  {{"NO.INDUK", 16}, {"NAMA ALUMNI", 30}, {"Angkatan", 10}})
{
    setBody(Column{
        Group{"Cetak Buku Induk Alumni", Form{{"Angkatan", cmbAngkatan}, {"Nama", txtNama}, {"No.Induk", txtNIS}}},
        DataGrid1,
        ButtonBar{cmdCetak, cmdExit},
    });
    focusChain({cmbAngkatan, txtNama});
}

// Both the year and the beginning of the name narrow this list, unlike searched(), which passes
// over the year.
std::vector<Person> frmBukuIndukAlumni::listed() const
{
    return alumniOfYearNamed(db(), cmbAngkatan->text(), txtNama->text());
}

QString frmBukuIndukAlumni::listCaption() const
{
    return "DAFTAR ALUMNI ANGKATAN " + cmbAngkatan->text();
}

std::vector<Person> frmBukuIndukAlumni::searched() const
{
    return alumniNamed(db(), txtNama->text());
}

void frmBukuIndukAlumni::printSheet(const RegisterSheet& sheet)
{
    print(CetakBukuIndukAlumni(sheet, schoolRecord(), openingDate()));
}

} // namespace sorandi::registers
