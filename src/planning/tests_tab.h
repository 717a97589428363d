/*
 * Declares the tab's controls together with what it remembers between events. The controls are
 * created by their member initializers, so they are there when the constructor lays them out and
 * connects them. The overrides are the steps of browsing and editing, while the private helpers
 * keep the pickers and standards in line with the type and KD at hand.
 */
#pragma once

#include "planning/planning_tab.h"
#include "planning/test_plans.h"
#include "widgets/list_picker.h"

namespace sorandi::planning {

/// The tests of a course, each with its KD and its indicators.
class TestsTab : public ListTab {
public:
    /// `planned` runs when a new test has been stored and is the highlighted one.
    TestsTab(const Host& host, Action planned);

private:
    /// The controls of one of the five indicators.
    struct IndicatorLine {
        ListPicker* cmbInd;
        Label* lblSKBM;
        TextBox* txtPersoalan;
        TextBox* txtPL;
    };

    std::vector<Grid::Entry> readEntries() override;
    std::vector<Field*> fields() const override;
    void showRow(const std::optional<QString>& key) override;
    void startAdding() override;
    void startChanging() override;
    void save() override;
    void remove(const QString& key) override;
    void returnTo(const Refusal& refusal) override;

    std::vector<IndicatorLine> makeLines();
    Item headerLayout();
    Item indicatorLayout();
    void wire();
    void wireLine(std::size_t index);

    // Goes by the text in the field at this moment; a text that is no type counts as no attitude
    // test.
    bool isAttitude() const { return findTestType(cmbTipe->text()) == TestType::Attitude; }
    int chosenKD() const;
    void offerChoices();
    void offerForType();
    void leaveType();
    void offerIndicators();
    void showStandards();
    TestDraft typedDraft() const;

    Action m_planned;
    // The test as showRow last read it, or a blank one while adding. Edits do not reach it, so it
    // still tells the stored KD, indicators and subject code.
    PlannedTest m_shown;
    // Empty while browsing; offerChoices fills it for editing.
    Analysis m_analysis;
    // Element for element the entries of cmbKD.
    std::vector<Competency> m_competencies;

    TextBox* txtKodeTes = new TextBox(this, "txtKodeTes", {.limit = 20, .upper = true, .width = 22});
    DatePicker* dtpTanggal = new DatePicker(this, "dtpTanggal");
    ListPicker* cmbTipe = new ListPicker(this, "cmbTipe", 40);
    ListPicker* cmbTagihan = new ListPicker(this, "cmbTagihan", 19);
    ListPicker* cmbBentuk = new ListPicker(this, "cmbBentuk", 22);
    ListPicker* cmbAspek = new ListPicker(this, "cmbAspek", 40);
    ListPicker* cmbKD = new ListPicker(this, "cmbKD", 130);
    ListPicker* cmbSK = new ListPicker(this, "cmbSK", 130);
    // Its initializer calls makeLines, which sees only the members declared above.
    std::vector<IndicatorLine> lines = makeLines();
    TextBox* txtSumber = new TextBox(this, "txtSumber", {.width = 70});
    TextBox* txtWaktu = new TextBox(this, "txtWaktu", {.width = 6});
    TextBox* txtJumlahSoal = new TextBox(this, "txtJumlahSoal", {.limit = 3});
    Label* lblPetunjuk =
        new Label(this, "lblPetunjuk",
                  "Pilih dengan panah bawah, atau ketik beberapa huruf lalu Enter. Indikator yang kosong dilewati.",
                  Label::Style::Hint);
};

} // namespace sorandi::planning
