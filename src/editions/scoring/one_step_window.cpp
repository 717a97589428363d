/*
 * Builds the set-up window for one kind of one-step test and supplies the parts that OneStepForm
 * leaves open. The constructor lays out the boxes, fills the lists from the kind, hands the boxes
 * to the base, chains the Enter keys and only then loads the tests. From there the base drives the
 * work and calls back the overrides here to show a record, set up a state, complete an entry or
 * adjust a transfer run.
 */
#include "editions/scoring/one_step_window.h"

#include "domain/classes.h"
#include "domain/older_types.h"
#include "domain/subjects.h"
#include "editions/scoring/entry_keys.h"
#include "platform/clock.h"
#include "widgets/record_form.h"

namespace sorandi::editions {

// The base keeps a reference to the kind, so it must outlive the window, as the namespace-scope
// kinds do.
OneStepSetUpWindow::OneStepSetUpWindow(Context& context, const OneStepKind* kind)
    : OneStepForm(context, kind->caption, *kind,
                  {
                      .noTests = "Data tes masih kosong !",
                      .notFound = kind->notFoundMessage,
                      .saved = kind->savedMessage,
                      .removed = "Data Tes ini dan semua nilai yang berkaitan dengan tes ini SUDAH DIHAPUS...",
                      .processed = kind->endMessage,
                  }),
      m_kind(*kind)
{
    auto* lblPersen = new Label(this, "lblPersen", "%");
    setBody(Column{
        Group{m_kind.frameCaption, Row{Form{
                                           {"Mata Ajaran", cmbMapel},
                                           {"Aspek", TxtAspek},
                                           {"Kelas", cmbKelas},
                                           {"Semester", cmbSemester},
                                           {"Nama Guru", cmbNamaGuru},
                                           {"Kode Mata Pel.", txtKodeMapel},
                                           {"Ketik/Isi Kode Tes ini", txtKodeTes},
                                           {"Jenis Tagihan", cmbTagihan},
                                           {"Bentuk Tes", cmbBenTes},
                                           {"Tanggal Tes :", DTPicker1},
                                           {"Jumlah Soal :", TxtJumSoal},
                                           {"Uraian Indikator yang ditargetkan pada tagihan/tes ini :", TxtIndikator},
                                           {"SKBM :", Row{txtSKBM, lblPersen, Stretch{}}},
                                           {lblPeruntukan, cmbPeruntukan},
                                       },
                                       DataGrid1}},
        ButtonBar{dataControlTitle(), ProgressBar1, Stretch{}, cmdBaru, cmdUbah, cmdSimpan, cmdHapus, cmdCari,
                  cmdTransfer, cmdProses, cmdExit},
    });
    showClock("dd-mmm-yyyy");
    // The choices must be in place before load() shows a test in these boxes.
    cmbKelas->setItems(m_kind.seniorClasses ? classCodes() : juniorClassCodes());
    cmbTagihan->setItems(m_kind.kinds());
    cmbBenTes->setItems(m_kind.forms());
    if (!m_kind.hasStandard) {
        txtSKBM->setText("0");
        txtSKBM->setEnabled(false);
    }
    // The transfer of scores is the transfer windows' work; these stay hidden, and nothing shows them.
    setAllVisible({cmdTransfer, cmdProses, lblPeruntukan, cmbPeruntukan}, false);
    // The order must follow OneStepForm::Boxes. Five of the members share the type Field*, so
    // swapping two of them would still compile.
    setBoxes({TxtAspek, cmbKelas, cmbSemester, cmbNamaGuru, cmbTagihan, cmbBenTes, lblPeruntukan});
    onEnter(TxtJumSoal, [this] { openAndFocus(TxtIndikator); });
    // Enter runs from the number of items to the indicator, then to the SKBM, and ends in
    // indicatorEntered(), which lets the test be saved. Without a standard the SKBM box is
    // disabled, so the indicator ends the chain instead.
    if (m_kind.hasStandard) {
        onEnter(TxtIndikator, [this] { openAndFocus(txtSKBM); });
        onEnter(txtSKBM, [this] { indicatorEntered(); });
        stepBack(txtSKBM, TxtIndikator, true);
    } else {
        onEnter(TxtIndikator, [this] { indicatorEntered(); });
    }
    // Must come last: it needs the boxes given to setBoxes(), and showing a test relies on
    // overrides of this class, which the base constructor could not reach.
    load();
}

void OneStepSetUpWindow::showRest(const Record& test)
{
    TxtJumSoal->setText(test["JumlahSoal"].text());
    TxtIndikator->setText(test["Komp1"].text());
    txtSKBM->setText(test["Kompetensi1"].text());
    if (m_kind.type == TestType::Practice)
        cmbPeruntukan->setText({});
}

void OneStepSetUpWindow::browsing()
{
    cmdUbah->setText("Ubah");
    cmdHapus->setEnabled(true);
}

// txtKodeMapel is cleared but not unlocked with the others. The SKBM starts at "0" instead of
// empty, so the required-field check accepts it even when the user leaves it alone.
void OneStepSetUpWindow::openForNewTest()
{
    setAllLocked(
        {cmbMapel, cmbKelas, cmbSemester, cmbNamaGuru, txtKodeTes, cmbBenTes, cmbTagihan, TxtJumSoal, TxtAspek}, false);
    DTPicker1->setEnabled(false);
    clearAll({cmbMapel, TxtAspek, cmbKelas, cmbSemester, cmbNamaGuru, txtKodeMapel, txtKodeTes, cmbTagihan, cmbBenTes,
              TxtJumSoal, TxtIndikator});
    txtSKBM->setText("0");
    cmbPeruntukan->setText({});
}

void OneStepSetUpWindow::emptied()
{
    TxtAspek->setLocked(false);
    cmbMapel->setItems(subjectNames(db()));
}

QStringList OneStepSetUpWindow::subjectList()
{
    return subjectNames(db());
}

void OneStepSetUpWindow::offerTeacherNames(const QStringList& NamaGuru)
{
    cmbNamaGuru->setItems(NamaGuru);
}

void OneStepSetUpWindow::chooseSubjectAlone()
{
    chooseSubject(true);
}

// In class "7" only the two shared subjects are checked: "Keterampilan" goes on to checkTeacher(),
// another subject returns at once. In other classes every subject is checked.
void OneStepSetUpWindow::checkSkillsTeacher()
{
    const QString subject = cmbMapel->text();
    if (cmbKelas->text() == "7" && subject != "Bahasa Asing" && subject != "Keterampilan")
        return;
    checkTeacher();
}

// Leaves withIndicator true and KD without a value, so the save demands an indicator and does not
// touch the stored topic.
void OneStepSetUpWindow::completeEntry(OneStepTest& test) const
{
    test.indicator = TxtIndikator->text();
    test.SKBM = txtSKBM->text();
}

void OneStepSetUpWindow::saved()
{
    cmdBaru->setEnabled(true);
    focusOn(cmdExit);
}

// Goes to the first of the window's tests, whereas load() browses the last. The result is ignored,
// since without tests there is nothing to show.
void OneStepSetUpWindow::searchDropped()
{
    browse(std::nullopt, true);
}

// Adjusts a run that the base has already filled in. A semester of four characters or fewer stays
// whole, and counting modes other than Jumrem pass unchanged.
void OneStepSetUpWindow::completeRun(TransferRun& run) const
{
    // This edition stores the bare semester, and counts remedial attempts in the row's mark.
    run.Semester = run.Semester.left(4);
    if (run.counting == RemedialCount::Jumrem)
        run.counting = RemedialCount::TndCounter;
}

} // namespace sorandi::editions
