/*
 * Describes the import windows as data: the one class ImportWindow does the work, and an
 * ImportKind gives it the caption, the forms of test to offer and the sheet to read.
 * makeImportWindow binds a kind at compile time, so each window can have a plain creating function
 * that takes only the Context.
 */
#pragma once

#include "scoring/import.h"
#include "scoring/test_chooser.h"
#include "widgets/child_window.h"
#include "widgets/progress_bar.h"

namespace sorandi::scoring {

/// What tells the seven import windows apart.
struct ImportKind {
    QString caption;
    /// The forms of test that the window scores; none for all.
    QStringList forms;
    // The six kinds that mark answers leave this out; only the transfer of ready scores sets it.
    Sheet sheet = Sheet::Answers;
};

// The kinds are objects with static storage because makeImportWindow takes one by reference as its
// template argument.
inline const ImportKind frmPilGanda = {"Proses Nilai Tes Pilihan Ganda", {TestForm::MultipleChoice}};
inline const ImportKind frmUraianScan = {"Nilai Tes Uraian (transfer scan)",
                                         {TestForm::TrueFalseEssay, TestForm::GradedEssay}};
inline const ImportKind frmPengamatan = {"Penghitungan Nilai Tes Tanya Jawab (Lisan)", {TestForm::Oral}};
inline const ImportKind frmPsikoScan = {"Nilai tes Pengamatan Model Berjenjang (Transfer Scan)",
                                        {TestForm::GradedPractice}};
inline const ImportKind frmPsikoCheckList = {"Nilai tes Psikomotorik Model Check List (Transfer Scan)",
                                             {TestForm::ChecklistPractice}};
inline const ImportKind frmAfektif = {"Proses Penilaian Tes Afektif", {TestForm::AttitudeScale}};
inline const ImportKind FrmTransferNilaiGlon = {"Transfer Nilai per Indikator", {}, Sheet::Scores};

/// Imports a test's workbook, shows what each student would get, and stores that on the teacher's word.
class ImportWindow : public ChildWindow {
public:
    ImportWindow(Context& context, const ImportKind& kind);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Item selectionLayout();
    void showTest();
    void startAfresh(const PlannedTest& test);
    void showRows(const PlannedTest& test, const QString& caption, const std::vector<ImportedRow>& rows);
    void transfer();
    void score();
    void discardImport();

    Sheet m_sheet;
    /// The test that the window shows.
    QString m_KodeTes;
    // Kept from transfer to score, since the staged rows do not hold the skipped entries that the
    // closing message lists.
    QStringList m_skipped;

    ListPicker* cmbTagihan = new ListPicker(this, "cmbTagihan", 10);
    DatePicker* dtpTanggal = new DatePicker(this, "dtpTanggal");
    // Must be declared after `dtpTanggal`, which its constructor receives; members are built in
    // the order of declaration.
    TestChooser chooser;
    Label* lblPetunjuk = new Label(this, "lblPetunjuk", {}, Label::Style::Paragraph);
    Grid* gridNilai = new Grid(this, "gridNilai");
    ProgressBar* barProses = new ProgressBar(this, "barProses");
    Button* cmdTransfer = new Button(this, "cmdTransfer", "&Transfer File");
    Button* cmdProses = new Button(this, "cmdProses", "Proses Penilaian (F1)");
    Button* cmdExit = new Button(this, "cmdExit", "Keluar (F4)");
};

template <const ImportKind& kind>
ChildWindow* makeImportWindow(Context& context)
{
    return new ImportWindow(context, kind);
}

} // namespace sorandi::scoring
