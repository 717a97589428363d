/*
 * Declares the tab that lists a course's indicators and edits them one at a time. The overrides
 * give ListTab its entries, fields and actions, while display and typedRow carry a row into the
 * boxes and back. m_rows holds what was last read, and the boxes hold the edit in progress.
 */
#pragma once

#include "planning/analysis.h"
#include "planning/planning_tab.h"

namespace sorandi::planning {

/// The indicators of a course, each rated into its minimum mastery standard.
class AnalysisTab : public ListTab {
public:
    explicit AnalysisTab(const Host& host);

private:
    std::vector<Grid::Entry> readEntries() override;
    std::vector<Field*> fields() const override;
    void showRow(const std::optional<QString>& key) override;
    void startAdding() override;
    void startChanging() override;
    void save() override;
    void remove(const QString& key) override;
    void returnTo(const Refusal& refusal) override;

    Item fieldLayout();
    void startCompetency();
    void recallSK();
    void recallKD();
    void display(const AnalysisRow& row);
    AnalysisRow typedRow() const;
    TextBox* ratingBox(const QString& name) { return new TextBox(this, name, {.limit = 5, .width = 5}); }

    // One semester's rows, replaced at each readEntries.
    Analysis m_rows;

    // The controls are created after the ListTab base and before the constructor's body, which can
    // therefore lay them out and connect them.
    TextBox* txtNoSK = new TextBox(this, "txtNoSK", {.limit = 2});
    Memo* txtSK = new Memo(this, "txtSK", 2);
    TextBox* txtNoKD = new TextBox(this, "txtNoKD", {.limit = 2});
    Memo* txtKD = new Memo(this, "txtKD", 2);
    TextBox* txtRuangLingkup = new TextBox(this, "txtRuangLingkup", {.width = 110});
    TextBox* txtTopik = new TextBox(this, "txtTopik", {.width = 110});
    Memo* txtIndikator = new Memo(this, "txtIndikator", 2);
    /// In the order of ratingColumns.
    std::array<TextBox*, ratingColumns.size()> ratingBoxes = {ratingBox("txtKompleksitas"),   ratingBox("txtPeraga"),
                                                              ratingBox("txtLaboratorium"),   ratingBox("txtPustaka"),
                                                              ratingBox("txtKompetensiGuru"), ratingBox("txtIntake")};
    // Shows the stored standard after display, and the one worked out from the boxes once a rating
    // is edited.
    Label* lblSKBM = new Label(this, "lblSKBM", {}, Label::Style::Heading);
    Button* cmdKDBaru = new Button(this, "cmdKDBaru", "&KD Baru");
};

} // namespace sorandi::planning
