#pragma once

#include "editions/scoring/subject_teachers.h"
#include "widgets/child_window.h"
#include "widgets/pickers.h"
#include "widgets/record_form.h"

namespace sorandi::editions {

/// The older register of subject teachers, a duty for each subject, class and semester. A record form without keys of
/// its own, whose Enter walks the boxes and looks the teacher and the subject's variant up on the way.
class frmTransferGuru : public ChildWindow {
public:
    explicit frmTransferGuru(Context& context);

    /// Writes the time of day into the clock box, which the window keeps out of sight and no timer runs.
    void showTime();

private:
    RecordForm::Setup formSetup();
    void wireEnterKeys();
    void entered(RecordForm::State state);

    void confirmTeacher();
    void confirmName();
    void confirmSubject();
    /// The box of the subject's variant, or null.
    Picker* variantBox(OlderVariant variant) const;
    void showVariantBox(Picker* shown);

    OlderDuty entry() const;
    void save();
    void saveNew(const OlderDuty& duty);
    void saveEdit(const OlderDuty& duty);
    void remove();
    void find();

    /// The duty as it is stored, while one is shown.
    std::optional<Record> m_shown;

    TextBox* txtKodeMapelDatGur = new TextBox(this, "txtKodeMapelDatGur", {.width = 10});
    TextBox* txtNIPDatGur = new TextBox(this, "txtNIPDatGur", {.limit = 9, .width = 12});
    TextBox* txtNmGuruDatGur = new TextBox(this, "txtNmGuruDatGur", {.limit = 30, .upper = true});
    Picker* cmbMaPelDatGur = new Picker(this, "cmbMaPelDatGur", {}, {.width = 34});
    Picker* cmbAgama = new Picker(
        this, "cmbAgama",
        {"Islam", "Katholik Roma", "Kristen Protestan", "Saksi Yehuwa", "Hindu", "Budha", "Kong Hu Cu"}, {.width = 20});
    Picker* cmbKesenian =
        new Picker(this, "cmbKesenian", {"Seni Rupa", "Seni Musik", "Seni Tari", "Seni Teater"}, {.width = 20});
    Picker* cmbKeterampilan = new Picker(this, "cmbKeterampilan", {"Kerajinan", "Teknologi"}, {.width = 20});
    Picker* cmbBahasa = new Picker(
        this, "cmbBahasa", {"Bahasa Arab", "Bahasa Jepang", "Bahasa Jerman", "Bahasa Prancis", "Bahasa Mandarin"},
        {.width = 20});
    Picker* cmbKlsDatGur = classPicker(this, "cmbKlsDatGur");
    Picker* cmbSemDatGur = new Picker(this, "cmbSemDatGur", {"SM 1", "SM 2"});
    TextBox* txtKonsep1 = new TextBox(this, "txtKonsep1", {.limit = 40});
    TextBox* txtKonsep2 = new TextBox(this, "txtKonsep2", {.limit = 40});
    TextBox* txtKonsep3 = new TextBox(this, "txtKonsep3", {.limit = 40});
    RecordForm* form = new RecordForm(this, formSetup());
    Label* txtJam = new Label(this, "txtJam", {});
};

} // namespace sorandi::editions
