/*
 * Declares the tab on which alumni are browsed and edited. A RecordForm handles the buttons and
 * the current row, and calls back into the private methods to fill boxes, change state and save.
 * The boxes fall into groups with different ways to the database: the career boxes are bound in
 * formSetup, the address goes through m_address, and the identity is for display.
 */
#pragma once

#include "students/register_table.h"
#include "widgets/child_window.h"
#include "widgets/record_form.h"

namespace sorandi::students {

/// Why and when an alumnus left, the later study and work, and the present address.
class AlumniTab : public QWidget {
public:
    AlumniTab(ChildWindow* window, Database& db);

    /// Counts the alumni and shows the one with the highest NIS, or the empty state.
    void open();

private:
    // Binds the career boxes to their columns and the form's events to the methods below.
    RecordForm::Setup formSetup(ChildWindow* window);
    Item fieldLayout();
    void offerLists();
    void wireKeys();

    void showAlumnus(const Record& career);
    void enterState(RecordForm::State state);
    // Runs on Enter in the reason box and either saves at once or picks the next box.
    void confirmReason();
    void save();
    // True after a purge or a completed save, false when the alumnus's row was gone.
    bool store(const QString& NIS);

    // Held by reference and used by the callbacks, so the database must outlive the tab.
    Database& m_db;
    BrowseSet m_alumni{datausaipendsiswa};

    Label* Text1 = new Label(this, "Text1", {}, Label::Style::Heading);
    TextBox* txtNISAlumni = new TextBox(this, "txtNISAlumni", {.limit = 10, .width = 16});
    TextBox* txtNamaLengkapAlumni = new TextBox(this, "txtNamaLengkapAlumni", {.limit = 30, .width = 36});
    TextBox* txtNamaPanggilanAlumni = new TextBox(this, "txtNamaPanggilanAlumni", {.width = 16});
    TextBox* txtAngkatan = new TextBox(this, "txtAngkatan", {.width = 5});
    TextBox* txtTempatLahirAlumni = new TextBox(this, "txtTempatLahirAlumni", {.width = 18});
    TextBox* txtTglLahirAlumni = new TextBox(this, "txtTglLahirAlumni", {.width = 17});
    DatePicker* dtpTglKeluarAlumni = new DatePicker(this, "dtpTglKeluarAlumni");
    TextBox* txtTelponAlumni = new TextBox(this, "txtTelponAlumni", {.limit = 15});
    Picker* cmbAlasanPindahAlumni = new Picker(this, "cmbAlasanPindahAlumni");
    TextBox* txtNoSTTBSMA = new TextBox(this, "txtNoSTTBSMA", {.limit = 15});
    TextBox* txtTahunSTTBSMA = new TextBox(this, "txtTahunSTTBSMA", {.width = 5});
    Picker* cmbMelanjutkan = new Picker(this, "cmbMelanjutkan", {}, {.width = 28});
    // No limit is set here, but saveAlumnus cuts the text to 30.
    TextBox* txtNamaSekolah = new TextBox(this, "txtNamaSekolah", {.width = 36});
    TextBox* txtKajian = new TextBox(this, "txtKajian", {.limit = 30, .width = 36});
    Picker* cmbPendidikan = new Picker(this, "cmbPendidikan");
    Picker* cmbBekerja = new Picker(this, "cmbBekerja");
    TextBox* txtNamaKantor = new TextBox(this, "txtNamaKantor", {.limit = 30, .upper = true, .width = 36});
    TextBox* txtBidUsaha = new TextBox(this, "txtBidUsaha", {.width = 36});
    Picker* cmbJabatan = new Picker(this, "cmbJabatan");
    TextBox* txtAlamat = new TextBox(this, "txtAlamat", {.upper = true, .width = 44});
    Picker* cmbKota = new Picker(this, "cmbKota", {}, {.upper = true});
    Picker* cmbKecamatan = new Picker(this, "cmbKecamatan", {}, {.upper = true});
    Picker* cmbKelurahan = new Picker(this, "cmbKelurahan", {}, {.upper = true});
    TextBox* txtKodePos = new TextBox(this, "txtKodePos", {.upper = true, .width = 8});

    /// Shown, and never written.
    FieldBindings m_identity{
        {txtNISAlumni, "NIS"}, {txtNamaLengkapAlumni, "Namalengkap"}, {txtNamaPanggilanAlumni, "Namapanggilan"}};
    // Kept apart from the form's fields because the address lies in datarumahalumni: showAlumnus
    // fills these boxes and store collects them.
    FieldBindings m_address{{txtAlamat, "Alamat"},
                            {cmbKota, "Kota"},
                            {cmbKecamatan, "Kecamatan"},
                            {cmbKelurahan, "Kelurahan"},
                            {txtKodePos, "KodePos"}};
    // Declared last, because members are constructed in this order and formSetup needs the boxes
    // above to exist.
    RecordForm* form;
};

} // namespace sorandi::students
