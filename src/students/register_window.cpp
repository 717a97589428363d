/*
 * Sets up what the register's windows have in common, which is the tab frame, the date and clock,
 * the student count and the error box, and offers the search that moves a form to a NIS.
 */
#include "students/register_window.h"

#include "students/register_table.h"
#include "widgets/record_form.h"

#include <QTabWidget>

namespace sorandi::students {

RegisterWindow::RegisterWindow(Context& context)
    : ChildWindow(context, "Buku Induk Siswa"), SSTab1(new QTabWidget(this))
{
    SSTab1->setObjectName("SSTab1");
    showClock("dd-mmm-yyyy");
}

void RegisterWindow::reportFailure(const Failure& failure)
{
    TampilkanErrorData(failure);
}

void RegisterWindow::countStudents()
{
    Text2->setNum(dataprisiswa.count(db()));
}

Label* fullNameLabel(QWidget* tab)
{
    auto* label = new Label(tab, {}, "Nama Lengkap");
    label->setToolTip("Harus ditulis sesuai AKTE KELAHIRAN !");
    return label;
}

void findByNIS(RecordForm& form)
{
    const QString NIS = askText("Masukan NIS :", "Mencari Data Siswa").value_or("");
    // A single blank ends the search without a warning and leaves the form where it is.
    if (NIS == " " || form.moveTo(NIS))
        return;
    showWarning("Siswa ber No.Induk tsb. tidak tercatat");
    form.rewind();
}

} // namespace sorandi::students
