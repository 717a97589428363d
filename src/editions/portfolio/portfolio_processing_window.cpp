/*
 * Collects the subject, class, group and semester for a portfolio run, starts it and reports how
 * it ended; a small dialog asks beforehand whether that set-up has been done. Enter in one box
 * prepares and opens the next, and on the way the subject's window number and extension code are
 * kept for the run. A successful run leaves its target, column and table names in members, which
 * the recalculation and the comment methods use afterwards.
 */
#include "editions/portfolio/portfolio_processing_window.h"

#include "domain/subjects.h"
#include "editions/portfolio/portfolio_conclusions.h"
#include "editions/portfolio/portfolio_processing.h"
#include "frame/artwork.h"
#include "widgets/theme.h"

#include <QScopeGuard>

namespace sorandi::editions {
namespace {

constexpr QColor darkRed{0x80, 0x00, 0x00};
constexpr QColor lightYellow{0xff, 0xff, 0xc0};
constexpr int pictureSide = 64;

/// A stage of a run is shown within the bar's range, whatever its count of rows.
void showStage(ProgressBar* shown, int value)
{
    // A value of 30 on a bar that ends at 12 shows as 12.
    shown->setValue(std::clamp(value, shown->minimum(), shown->maximum()));
}

// Hands the label back so that it can be coloured in the middle of a layout expression.
Label* coloured(Label* label, QColor colour)
{
    theme::setTextColour(*label, colour);
    return label;
}

} // namespace

frmTampilanPorto::frmTampilanPorto(Context& context) : ChildWindow(context, "Set Up Data Port Folio per Kelas")
{
    layOut();
    // These controls apply only to some choices and are shown again by the handlers that need
    // them.
    setAllVisible({cmbAgama, cmbSEN, cmbEksKul, Label7}, false);

    onEnter(cmbMapel, [this] { confirmSubject(); });
    // An unrecognised religion keeps the code taken from the subject when it was confirmed.
    onEnter(cmbAgama, [this] {
        m_Ekstensi = variantCode(SubjectNumber::Religion, cmbAgama->text()).value_or(m_Ekstensi);
        openAndFocus(cmbKelas);
    });
    onEnter(cmbKelas, [this] { confirmClass(); });
    onEnter(cmbEksKul, [this] {
        if (const auto subject = findSubject(db(), cmbMapel->text()))
            m_Ekstensi = subject->Ekstensi;
        offerGroups();
    });
    onEnter(cmbPararel, [this] {
        Label7->show();
        openAndFocus(cmbSemester);
    });
    onEnter(cmbSemester, [this] { focusOn(cmdProses); });
    onClick(cmdProses, [this] { run(); });
    onClick(cmdExit, [this] { close(); });
}

void frmTampilanPorto::layOut()
{
    setBody(Column{
        (new Panel(this, "fraProses", "Set Up Port Folio per Mata Ajaran per Kelas"))
            ->containing(Form{
                {"Mata Ajaran", Row{cmbMapel, cmbAgama, cmbSEN}},
                {"Kelas", Row{cmbKelas, cmbEksKul}},
                {"Romb.Belajar", cmbPararel},
                {"Semester", cmbSemester},
            }),
        Label7,
        lblSiswaKe,
        ProgressBar1,
        ProgressBar2,
        ProgressBar3,
        ProgressBar4,
        ProgressBar5,
        ButtonBar{cmdProses, cmdExit},
    });
}

// An unknown subject changes nothing and leaves the focus where it is. A known one sets the number
// and code that the later steps depend on, so it has to be confirmed before the class.
void frmTampilanPorto::confirmSubject()
{
    const auto subject = findSubject(db(), cmbMapel->text());
    if (!subject)
        return;
    m_vNOMP = windowNumber(subject->NoMP);
    m_Ekstensi = subject->Ekstensi;
    // Clears away the boxes that an earlier choice of subject may have left showing.
    setAllVisible({cmbEksKul, cmbSEN}, false);
    const bool asksReligion = m_vNOMP < 12 && subject->NamaMapel == "Pendidikan Agama";
    cmbAgama->setVisible(asksReligion);
    openAndFocus(asksReligion ? cmbAgama : cmbKelas);
}

void frmTampilanPorto::confirmClass()
{
    // Numbers above 20 are groups, which need an activity chosen before the parallel group; the
    // rest go straight on.
    if (m_vNOMP <= 20)
        return offerGroups();
    cmbEksKul->show();
    cmbEksKul->setEnabled(true);
    const QStringList names = activityNames(db(), cmbMapel->text(), cmbKelas->text());
    // Without activities for this subject and class the parallel groups are not offered and the
    // focus does not move on.
    if (names.isEmpty())
        return;
    cmbEksKul->setItems(names);
    openAndFocus(cmbEksKul);
}

void frmTampilanPorto::offerGroups()
{
    cmbPararel->setItems(groupsOfClass(db(), cmbKelas->text()));
    openAndFocus(cmbPararel);
}

void frmTampilanPorto::run()
{
    const auto semester = findSemester(cmbSemester->text());
    // As in the target lookup, the text must be a listed code as well as name a semester;
    // otherwise the focus returns to the box and nothing starts.
    if (!semester || !semesterCodes().contains(cmbSemester->text()))
        return focusOn(cmbSemester);
    setAllEnabled({cmdProses, cmdExit}, false);
    // However the run ends, the window is ready for the next.
    const auto ready = qScopeGuard([this] {
        setAllEnabled({cmdProses, cmdExit}, true);
        setAllVisible({ProgressBar1, ProgressBar2, ProgressBar3, ProgressBar4, ProgressBar5}, false);
        focusOn(cmdExit);
    });
    ProgressBar1->show();
    const auto target =
        ProsesPortoFolio(db(),
                         {.NamaMapel = cmbMapel->text(),
                          .Ekstensi = m_Ekstensi,
                          .Kelas = cmbKelas->text(),
                          .NamaEksKul = cmbEksKul->isVisible() ? cmbEksKul->text() : QString(),
                          .Pararel = cmbPararel->text(),
                          .semester = *semester},
                         {ProgressBar1->progress(), ProgressBar2->progress(), ProgressBar3->progress()});
    // Returning here leaves the target, column and tables of the previous run in place.
    if (!target)
        return showMessage("Data Tes Mata Pelajaran tsb. belum tercatat!");
    m_vTarget = *target;
    // The subject must exist at this point, because the processing gives a target only after
    // finding it; that is what allows value() without a check.
    if (const auto slot = processingSlot(findSubject(db(), cmbMapel->text()).value())) {
        m_kolomMapel = slot->kolomMapel;
        m_opened = postedTables(slot->KDTable, *semester);
    }
    setAllVisible({ProgressBar2, ProgressBar3, ProgressBar4, ProgressBar5, Label7}, false);
    showInformation("Proses Set Up Portofolio per Mata Pelajaran per Rombongan Belajar Kelas Selesai", "Info");
}

void frmTampilanPorto::AmbilTarget()
{
    // The result has two layers: no outer value keeps the held target, while an outer value that
    // is empty inside clears it.
    if (const auto target = editions::AmbilTarget(db(), cmbMapel->text(), cmbKelas->text(), cmbSemester->text()))
        m_vTarget = *target;
}

void frmTampilanPorto::HitungUlangKesimpulan()
{
    ProgressBar1->setEnabled(true);
    ProgressBar1->show();
    ProgressBar1->setValue(ProgressBar1->minimum());
    const auto rows =
        editions::HitungUlangKesimpulan(db(), cmbMapel->text(), cmbKelas->text(), m_vTarget, ProgressBar1->progress());
    // Comparing an empty optional with 0 is false both here and below, so a class outside the
    // codes brings neither the closing stages nor the message. Being above 0 also keeps the range
    // from 1 to the row count valid.
    if (rows > 0) {
        // The second pass finds the rows at their end and does nothing.
        ProgressBar1->setRange(1, *rows);
        // With 12 rows both this stage and the one at 60 show 12.
        showStage(ProgressBar1, 30);
        ProgressBar2->setRange(0, *rows);
        ProgressBar2->setValue(0);
        showStage(ProgressBar1, 60);
    }
    if (rows == 0)
        showError("Data nilai siswa untuk mata pelajaran " + cmbMapel->text() + "tidak ditemukan!");
}

std::optional<QString> frmTampilanPorto::KomentarKognitif(Number score) const
{
    return editions::KomentarKognitif(score, m_vTarget);
}

void frmTampilanPorto::BukaTabelPorto()
{
    // Replaces the table names but not the column, so the two composing methods still need the
    // column that a successful run sets.
    if (const auto semester = findSemester(cmbSemester->text()))
        m_opened = editions::BukaTabelPorto(db(), cmbMapel->text(), m_vNOMP, cmbKelas->text(), cmbPararel->text(),
                                            *semester);
}

void frmTampilanPorto::SusunKomentarKD()
{
    // The message appears only when the composing was tried and failed; without tables or a column
    // the method does nothing.
    if (m_opened && !m_kolomMapel.isEmpty() &&
        !editions::SusunKomentarKD(db(), *m_opened, m_kolomMapel, ProgressBar2->progress()))
        showMessage("Peserta tidak ketemu di kjas");
}

void frmTampilanPorto::SusunKomentarSikap()
{
    if (m_opened && !m_kolomMapel.isEmpty())
        editions::SusunKomentarSikap(db(), *m_opened, m_kolomMapel, ProgressBar2->progress());
}

frmWarnForto::frmWarnForto(Context& context) : Dialog("frmWarnForto", "Konfirmasi")
{
    auto* Label1 = coloured(new Label(this, "Label1", "Sudahkah Anda men-set up PortFolio ?"), Qt::white);
    theme::embolden(*Label1);
    // The font is copied after the emboldening, so setting it back keeps the bold and adds the
    // underline.
    QFont underlined = Label1->font();
    underlined.setUnderline(true);
    Label1->setFont(underlined);
    // The program's own picture, drawn, so that no file can go missing.
    auto* Image1 = new PictureBox(this, "Image1", {pictureSide, pictureSide});
    Image1->setImage(frame::emblem(pictureSide * 2));
    for (Button* button : {cmdBelum, cmdSudah})
        theme::embolden(*button);
    theme::setBackground(*this, darkRed);
    setBody(Column{
        Label1,
        Row{Image1,
            Column{coloured(new Label(this, "Label2",
                                      "Untuk mencetak PortFolio Anda harus melakukan SET-UP terhadap laporan hasil "
                                      "kerja PortFolio Siswa terlebih dahulu!",
                                      Label::Style::Paragraph),
                            lightYellow),
                   coloured(new Label(this, "Label4", "Klik tombol \"Sudah\" jika sudah, atau \"Belum\" jika belum.",
                                      Label::Style::Paragraph),
                            Qt::white)}},
        ButtonBar{cmdBelum, cmdSudah},
    });
    // Both buttons accept the dialog, so its result alone does not tell the answers apart.
    onClick(cmdSudah, [this] { accept(); });
    // The live print window draws nothing on itself, so there is no drawing to clear before the processing opens.
    onClick(cmdBelum, [this, &context] {
        // The dialog is accepted before the processing window opens. The context is captured by
        // reference and must outlive the dialog.
        accept();
        context.openWindow("frmTampilanPorto");
    });
}

} // namespace sorandi::editions
