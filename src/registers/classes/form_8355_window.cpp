/*
 * Takes the user through three steps: confirming a class, confirming one of its groups, and
 * printing the group's register. Controls for a later step start disabled or hidden and are opened
 * by the step before. The grid and the count show students with an address row, whereas the print
 * reads the whole group.
 */
#include "registers/classes/form_8355_window.h"

#include "registers/classes/form_8355_print.h"

namespace sorandi::registers {

frm8355::frm8355(Context& context) : PrintWindow(context, "Laporan 8355")
{
    setBody(Column{
        Group{"Mencetak Data 8355", Form{{"Kelas", CmbKelas}, {"Rb.Belajar", cmbPararel}, {"Jumlah", txtJumsis}}},
        DataGrid1,
        lblPeriksa,
        ButtonBar{cmdCetak, cmdBatal},
    });
    DataGrid1->fixColumnWidths();
    txtJumsis->setLocked(true);
    setAllEnabled({cmbPararel, cmdCetak}, false);
    setAllVisible({DataGrid1, lblPeriksa, cmdCetak}, false);

    onEnter(CmbKelas, [this] { confirmClass(); });
    onEnter(cmbPararel, [this] { confirmGroup(); });
    onClick(cmdCetak, [this] { printRegister(); });
    onClick(cmdBatal, [this] { close(); });
}

void frm8355::confirmClass()
{
    const QStringList groups = groupsOfClass(db(), CmbKelas->text());
    // The items are replaced even when the class is unknown, so that the groups of an earlier
    // class cannot be picked under it.
    cmbPararel->setItems(groups);
    if (groups.isEmpty())
        return showError("Kelas tersebut tidak ditemukan.");
    openAndFocus(cmbPararel);
}

void frm8355::confirmGroup()
{
    const std::vector<Student> students = studentsWithAddress(db(), CmbKelas->text(), cmbPararel->text());
    txtJumsis->setText(QString::number(students.size()));
    DG1(students);
    setAllVisible({lblPeriksa, cmdCetak}, true);
    openAndFocus(cmdCetak);
}

void frm8355::DG1(const std::vector<Student>& students)
{
    DataGrid1->setCaption("DAFTAR SISWA KELAS " + CmbKelas->text() + " / " + cmbPararel->text());
    DataGrid1->setEntries(gridEntries(students));
    DataGrid1->show();
}

void frm8355::printRegister()
{
    // The register is read afresh, so it also holds students whom the grid left out for want of an
    // address.
    print(Cetak8355(readClassRegister(db(), CmbKelas->text(), cmbPararel->text()), schoolRecord(), openingDate()));
    cmdBatal->setText("Selesai");
}

} // namespace sorandi::registers
