#pragma once

#include "scoring/score_rows.h"
#include "scoring/test_chooser.h"
#include "widgets/child_window.h"
#include "widgets/entry_grid.h"

namespace sorandi::scoring {

/// The scores of one group in one test, typed or corrected as in a spreadsheet and then saved together.
class frmEditNilai : public ChildWindow {
public:
    explicit frmEditNilai(Context& context);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /// What has been done to a student's line and not saved yet.
    struct Draft {
        /// The indicators, from 0, whose cells were changed. The others keep their unrounded scores.
        QSet<int> changed;
        bool remedial = false;
    };

    Item selectionLayout();
    void offerTestGroups();
    void showGroup();
    void enterGrid();
    QString scoreText(double score) const;
    const StudentScore& lineOf(const QString& NIS) const;
    OrRefusal<ScoreEntry> typedEntry(const QString& NIS) const;
    bool acceptsLine(const QString& NIS);
    void showDraft(const QString& NIS);
    void showState();
    void toggleRemedial();
    void capScores();
    void save();
    void cancel();
    void reload();

    PlannedTest m_test;
    std::vector<StudentScore> m_lines;
    std::map<QString, Draft> m_drafts;

    ListPicker* cmbPararel = new ListPicker(this, "cmbPararel", 10);
    TestChooser chooser;
    EntryGrid* gridNilai = new EntryGrid(this, "gridNilai", EntryGrid::Flow::Across, 6);
    Label* lblPetunjuk = new Label(this, "lblPetunjuk", {}, Label::Style::Hint);
    Button* cmdRemedial = new Button(this, "cmdRemedial", "Tandai Remedial (F7)");
    Button* cmdBatasi = new Button(this, "cmdBatasi", "Batasi pada SKBM (F8)");
    Button* cmdSimpan = new Button(this, "cmdSimpan", "Simpan (F1)");
    Button* cmdBatal = new Button(this, "cmdBatal", "Batal (Esc)");
    Button* cmdExit = new Button(this, "cmdExit", "Keluar (F4)");
};

} // namespace sorandi::scoring
