/*
 * Declares the window for one person's record in the register: text boxes, pickers, dates and a
 * photo, tied together by a RecordForm. The member initializers create the widgets in the order of
 * declaration, before the constructor's body runs. formSetup supplies the form's configuration as
 * the last of these steps.
 */
#pragma once

#include "widgets/child_window.h"
#include "widgets/record_form.h"

namespace sorandi::school {

/// The register of teachers and staff.
class frmGuru : public ChildWindow {
public:
    explicit frmGuru(Context& context);

private:
    RecordForm::Setup formSetup();
    Item fieldLayout();
    void save();
    void remove();
    void find();

    TextBox* txtNIP = new TextBox(this, "txtNIP", {.limit = 10, .upper = true});
    TextBox* txtNama = new TextBox(this, "txtNama", {.limit = 30, .upper = true});
    TextBox* txtTmpLahir = new TextBox(this, "txtTmpLahir", {.limit = 30, .upper = true, .refused = "'["});
    DatePicker* DTPicker1 = new DatePicker(this, "DTPicker1");
    Picker* cmbPendidikan = new Picker(this, "cmbPendidikan");
    TextBox* txtKajian = new TextBox(this, "txtKajian", {.limit = 30, .upper = true});
    Picker* cmbMapel = new Picker(this, "cmbMapel");
    TextBox* txtSK = new TextBox(this, "txtSK", {.limit = 30});
    DatePicker* DTPicker2 = new DatePicker(this, "DTPicker2");
    TextBox* txtGol = new TextBox(this, "txtGol", {.limit = 30, .upper = true});
    Picker* cmbKepegawaian = new Picker(this, "cmbKepegawaian");
    TextBox* txtAlamat = new TextBox(this, "txtAlamat", {.limit = 30, .upper = true});
    Picker* cmbKota = new Picker(this, "cmbKota");
    Picker* cmbKecamatan = new Picker(this, "cmbKecamatan", {}, {.upper = true});
    Picker* cmbKelurahan = new Picker(this, "cmbKelurahan", {}, {.upper = true});
    TextBox* txtKodePos = new TextBox(this, "txtKodePos", {.width = 8});
    TextBox* txtTelpon = new TextBox(this, "txtTelpon", {.limit = 20, .upper = true});
    PhotoBox* photo = new PhotoBox(this, FolderDatabase());
    // Must stay the last member: its initializer calls formSetup while the window is still being
    // built, and a field declared below it would not have been created by then.
    RecordForm* form = new RecordForm(this, formSetup());
};

} // namespace sorandi::school
