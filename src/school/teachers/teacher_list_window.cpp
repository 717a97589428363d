#include "school/teachers/teacher_list_window.h"

#include "platform/clock.h"
#include "school/teachers/teacher_list_print.h"

namespace sorandi::school {
namespace {

const QString teachersChoice = "Data Guru Mata Ajaran";

} // namespace

frmCetakGuru::frmCetakGuru(Context& context) : ChildWindow(context, "Daftar Guru Mata Ajaran / Pegawai Tata Usaha")
{
    showClock();
    setBody(Column{
        Group{"Cetak Data Guru / Pegawai",
              Form{
                  {"Data yang ingin dicetak", cmbData},
                  {"Ketik atau pilih Judul Cetak", cmbJudul},
                  {"Ketik Judul Kolom", txtKolom},
              }},
        ButtonBar{cmdCetak, cmdExit},
    });
    cmbData->setItems({teachersChoice, "Data Pegawai Tata Usaha"});
    cmbJudul->setItems({"DAFTAR GURU  MATA AJARAN", "DAFTAR PEGAWAI TATA USAHA SEKOLAH"});

    focusChain({cmbData, cmbJudul, txtKolom, cmdCetak});
    onClick(cmdCetak, [this] { printList(); });
    onClick(cmdExit, [this] { close(); });
}

void frmCetakGuru::printList()
{
    const Personnel personnel = cmbData->text() == teachersChoice ? Personnel::Teachers : Personnel::Staff;
    print(CetakDaftarGuru({.school = readSchoolRecord(db()),
                           .personnel = personnel,
                           .title = cmbJudul->text(),
                           .extraColumn = txtKolom->text(),
                           .date = today(),
                           .people = employees(db(), personnel)}));
}

} // namespace sorandi::school
