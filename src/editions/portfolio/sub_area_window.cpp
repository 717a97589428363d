#include "editions/portfolio/sub_area_window.h"

#include "editions/portfolio/sub_area_processing.h"

namespace sorandi::editions {

frmTampilanPortoSem2::frmTampilanPortoSem2(Context& context) : ChildWindow(context, "Proses Porto Folio")
{
    layOut();
    setAllLocked({Text1}, true);
    setAllEnabled({cmbSemester}, false);

    onEnter(cmbMapel, [this] { confirmSubject(); });
    onEnter(cmbSemester, [this] { focusOn(cmbKelas); });
    onEnter(cmbKelas, [this] { confirmClass(); });
    onEnter(cmbPararel, [this] { focusOn(cmdProses); });
    onClick(cmdProses, [this] { run(); });
    onClick(cmdExit, [this] { close(); });
}

void frmTampilanPortoSem2::layOut()
{
    setBody(Column{
        (new Panel(this, "fraSem2", "Set Up Port Folio per Mata Ajaran per Kelas"))
            ->containing(Form{
                {"Mata Ajaran", Row{cmbMapel, Text1}},
                {"Semester", cmbSemester},
                {"Kelas", cmbKelas},
                {"Romb.Belajar", cmbPararel},
            }),
        ButtonBar{cmdProses, cmdExit},
    });
}

void frmTampilanPortoSem2::confirmSubject()
{
    if (const auto subject = findSubject(db(), cmbMapel->text()))
        Text1->setValue(subject->NoMP);
    openAndFocus(cmbSemester);
}

void frmTampilanPortoSem2::confirmClass()
{
    if (groupsOfClass(db(), cmbKelas->text()).isEmpty())
        return showWarning("Data Siswa di kelas tsb. belum tercatat! Check kembali data Anda!");
    focusOn(cmdProses);
}

void frmTampilanPortoSem2::run()
{
    if (!processSubAreas(db(), {cmbMapel->text(), cmbKelas->text(), cmbSemester->text()}))
        return;
    showInformation("Proses Set Up Portofolio per Mata Pelajaran per Rombongan Belajar Kelas Selesai", "Info");
    focusOn(cmdExit);
}

std::optional<Records> frmTampilanPortoSem2::BukaTabelNilai()
{
    return editions::BukaTabelNilai(db(), cmbMapel->text(), cmbKelas->text());
}

} // namespace sorandi::editions
