#pragma once

#include "editions/scoring/one_step_form.h"

namespace sorandi::editions {

/// What differs between the transfer windows of the three domains.
struct TransferKind {
    const char* caption;
    const char* frameCaption;
    OneStepTexts texts;
    /// The set-up behind the hidden buttons, whose type, worksheet and import error the window shares.
    const OneStepKind* setUp;
    /// The class and subject whose teacher holds the duty under the skills subject.
    const char* skillsClass;
    const char* skillsSubject;
};

extern const TransferKind cognitiveTransfer;
extern const TransferKind practiceTransfer;
extern const TransferKind attitudeTransfer;

/// Finds a one-step test of its domain and brings its finished scores from the test's workbook into the score table
/// of its class. Its own set-up of tests stays behind buttons that it keeps hidden.
class TransferWindow : public OneStepForm {
public:
    TransferWindow(Context& context, const TransferKind* kind);

private:
    void browsing() override;
    void openForNewTest() override;
    void emptied() override;
    void showRest(const Record& test) override;
    QStringList subjectList() override;
    void offerTeacherNames(const QStringList& NamaGuru) override;
    std::optional<QStringList> typedAspectRows(const QString& namaMP) override;
    void codeFound(const Record& test) override;
    void completeEntry(OneStepTest& test) const override;
    void saved() override;
    void found() override;
    void completeRun(TransferRun& run) const override;
    void afterProcessing() override;

    bool isAttitude() const;

    const TransferKind& m_kind;
    /// The `Ekstensi` of the shown test, which every score row carries.
    QString vKode;

    TextBox* txtAspek = new TextBox(this, "txtAspek", {.width = 30});
    TextBox* txtKelas = new TextBox(this, "txtKelas", {.width = 8});
    TextBox* txtSemester = new TextBox(this, "txtSemester", {.width = 8});
    TextBox* txtNamaGuru = new TextBox(this, "txtNamaGuru", {.width = 30});
    TextBox* txtTagihan = new TextBox(this, "txtTagihan", {.width = 18});
    TextBox* txtBenTes = new TextBox(this, "txtBenTes", {.width = 18});
    TextBox* txtKD = new TextBox(this, "txtKD", {.width = 50});
    Label* lblPeruntukan;
    /// The attitude window's indicator and SKBM boxes with the indicator's label, hidden from its start; the test's
    /// indicator is kept as the set-up window stored it, so nothing reads them. None in the other windows.
    Label* lblIndikator = nullptr;
    TextBox* TxtIndikator = nullptr;
    TextBox* txtSKBM = nullptr;
};

} // namespace sorandi::editions
