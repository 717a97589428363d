/*
 * Finds a student by class, group and name and prints the register sheet. The two pickers and the
 * name box narrow the list that the base window shows and searches, and choosing a student also
 * brings up the photo.
 */
#include "registers/sheets/student_sheet_window.h"

#include "printing/pictures.h"
#include "registers/sheets/sheet_print.h"

namespace sorandi::registers {

frmCetakBukuINduk::frmCetakBukuINduk(Context& context)
    : SheetWindow(context, "Cetak Data Buku Induk", Register::Students, "Data Siswa dimaksud tidak ditemukan...",
                  {{"NO.INDUK", 16}, {"NAMA SISWA", 30}})
{
    const Form student{{"Kelas", cmbKelas}, {"Romb.Belajar", cmbPararel}, {"Nama", txtNama}, {"No.Induk", txtNIS}};
    setBody(Column{Group{"Cetak Buku Induk", Row{student, m_photo}}, DataGrid1, ButtonBar{cmdCetak, cmdExit}});

    onEnter(cmbKelas, [this] { offerGroups(db(), cmbKelas, cmbPararel); });
    focusChain({cmbPararel, txtNama});
}

std::vector<Person> frmCetakBukuINduk::listed() const
{
    return studentsNamed(db(), cmbKelas->text(), cmbPararel->text(), txtNama->text());
}

QString frmCetakBukuINduk::listCaption() const
{
    return "DAFTAR SISWA DI KELAS " + cmbKelas->text() + " / " + cmbPararel->text();
}

void frmCetakBukuINduk::TampilkanData(const Person& person)
{
    // The base has to run too: it fills the number box, from which printing takes its number.
    SheetWindow::TampilkanData(person);
    m_photo->showPhotoOf(person.NIS.trimmed());
}

void frmCetakBukuINduk::printSheet(const RegisterSheet& sheet)
{
    // The father's row stands for the parents' data as a whole; without it nothing is printed.
    if (!sheet.father) {
        showWarning("Data Induk Siswa tidak dapat dicetak, karena Data Orangtua belum tercatat!");
        return focusOn(cmdExit);
    }
    // Trimmed as in TampilkanData, so window and sheet look for the same picture.
    print(CetakBukuInduk(sheet, schoolRecord(), openingDate(), loadPicture(FolderDatabase(), sheet.NIS.trimmed())));
}

} // namespace sorandi::registers
