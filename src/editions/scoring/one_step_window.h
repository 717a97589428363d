#pragma once

#include "editions/scoring/one_step_form.h"

namespace sorandi::editions {

/// The set-up of one-step tests of one domain: a header with one indicator, and its items. It browses the tests of
/// its own type only, and every save and delete passes the gate of the test's duty. The transfer of the shown test's
/// scores stays behind buttons that it keeps hidden.
class OneStepSetUpWindow : public OneStepForm {
public:
    OneStepSetUpWindow(Context& context, const OneStepKind* kind);

    /// Two operations of the cognitive window that no control starts. The subject decision once more, after the
    /// subject list has been cut to the subject typed; the aspect grid is shown with the rows it holds.
    void chooseSubjectAlone();
    /// The teacher check once more, which in class "7" answers for the foreign language and the skills subject only.
    void checkSkillsTeacher();

private:
    void browsing() override;
    void openForNewTest() override;
    void emptied() override;
    void showRest(const Record& test) override;
    QStringList subjectList() override;
    void offerTeacherNames(const QStringList& NamaGuru) override;
    void completeEntry(OneStepTest& test) const override;
    void saved() override;
    void searchDropped() override;
    void completeRun(TransferRun& run) const override;

    const OneStepKind& m_kind;

    TextBox* TxtAspek = new TextBox(this, "TxtAspek", {.width = 30});
    Picker* cmbKelas = new Picker(this, "cmbKelas");
    Picker* cmbSemester = new Picker(this, "cmbSemester", {"SM 1", "SM 2"});
    Picker* cmbNamaGuru = new Picker(this, "cmbNamaGuru", {}, {.width = 30});
    Picker* cmbTagihan = new Picker(this, "cmbTagihan", {}, {.width = 18});
    Picker* cmbBenTes = new Picker(this, "cmbBenTes", {}, {.width = 18});
    TextBox* TxtIndikator = new TextBox(this, "TxtIndikator", {.width = 50});
    TextBox* txtSKBM = new TextBox(this, "txtSKBM", {.width = 6});
    Label* lblPeruntukan = new Label(this, "lblPeruntukan", "Tagihan ini diperuntukan untuk ");
};

} // namespace sorandi::editions
