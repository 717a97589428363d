/*
 * Lets the user choose a subject, semester and class and runs the sub-area processing on them,
 * with one bar for the stages and one for the students. Enter leads from box to box down to the
 * button that starts the run. The remaining operations hand their arguments, and where needed the
 * texts or the target of the boxes at that moment, to the functions of the same name in the
 * namespace.
 */
#include "editions/portfolio/sub_area_window.h"

#include "domain/classes.h"
#include "editions/portfolio/portfolio_conclusions.h"
#include "editions/portfolio/sub_area_comments.h"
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
        lblSiswaKe,
        ProgressBar1,
        ProgressBar2,
        ButtonBar{cmdProses, cmdExit},
    });
}

// A name that is not found leaves the number in Text1 as it was, and the focus moves on all the
// same.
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
    // The group box is passed over, because the run covers the whole class and does not read it.
    focusOn(cmdProses);
}

void frmTampilanPortoSem2::run()
{
    setAllVisible({ProgressBar1, ProgressBar2}, true);
    ProgressBar1->setRange(0, 100);
    const auto stage = [this](int percent) { ProgressBar1->setValue(percent); };
    if (!processSubAreas(db(), {cmbMapel->text(), cmbKelas->text(), cmbSemester->text()},
                         {stage, ProgressBar2->progress()}))
        return;
    // The processing reports 90 at most, and stays at 0 for a choice that files nothing, so the
    // bar is filled here, after the transaction has ended.
    stage(100);
    showInformation("Proses Set Up Portofolio per Mata Pelajaran per Rombongan Belajar Kelas Selesai", "Info");
    focusOn(cmdExit);
}

std::optional<Records> frmTampilanPortoSem2::BukaTabelNilai()
{
    // The namespace must be written out: inside the class the bare name means this member.
    return editions::BukaTabelNilai(db(), cmbMapel->text(), cmbKelas->text());
}

// Looked up again at each call, so that a conclusion follows a changed box without a new run.
Number frmTampilanPortoSem2::target() const
{
    return subAreaTarget(db(), {cmbMapel->text(), cmbKelas->text(), cmbSemester->text()});
}

std::optional<QString> frmTampilanPortoSem2::KesimpulanKognitif(Number vNilai) const
{
    return editions::KesimpulanKognitif(vNilai, target());
}

std::optional<QString> frmTampilanPortoSem2::KesimpulanPraktik(Number vNilai) const
{
    return editions::KesimpulanPraktik(vNilai, target());
}

std::optional<QString> frmTampilanPortoSem2::KesimpulanSikap(Number vNilai) const
{
    return editions::KesimpulanSikap(vNilai);
}

QString frmTampilanPortoSem2::KomentarMinat(const Value& vAfe, bool subjectWording) const
{
    return editions::KomentarMinat(vAfe, subjectWording);
}

} // namespace sorandi::editions
