#pragma once

#include "domain/school_record.h"
#include "widgets/child_window.h"

namespace sorandi::school {

/// The school's name, address, head, supervisor, national number and PIN.
class FrmSekolah : public ChildWindow {
public:
    explicit FrmSekolah(Context& context);

private:
    using Binding = std::pair<Field*, QString SchoolRecord::*>;

    void opened() override;
    Item fieldLayout();
    void wireEnterKeys();
    std::vector<Binding> bindings() const;
    void offerPIN(const SchoolRecord& school);
    void TampilkanKop(const SchoolRecord& school);
    void enterPIN();
    void leaveTelephone();
    void leaveLastBox();
    void explainNDS();
    void save();

    /// Whether the last village looked up was found; no value before the first lookup.
    std::optional<bool> vProp;

    Label* lblPIN = new Label(this, "lblPIN");
    /// The NSS box greets an empty number with a message that takes the keys typed next, Enter skips some boxes,
    /// and stops in the province's: the way past each is told.
    Label* lblPetunjuk = new Label(this, "lblPetunjuk",
                                   "Saat kursor tiba di NSS, muncul pesan tentang NSS: tutup dengan Enter, baru ketik "
                                   "NSS. Enter melewati beberapa kotak. Dari NSS, tekan Tab ke nama sekolah. Dari "
                                   "Telepon, tekan Shift+Tab ke Kode Pos. Enter di Provinsi tidak berpindah: tekan "
                                   "Shift+Tab sampai ke Nama Kepala Sekolah, lalu lanjutkan dengan Enter.",
                                   Label::Style::Hint);
    TextBox* txtPIN = new TextBox(this, "txtPIN", {.upper = true, .width = 10});
    TextBox* txtNamaSek = new TextBox(this, "txtNamaSek", {.upper = true, .width = 36});
    TextBox* txtNDS = new TextBox(this, "txtNDS", {.limit = 30, .upper = true, .width = 16});
    TextBox* txtAlamat = new TextBox(this, "txtAlamat", {.limit = 30, .upper = true});
    Picker* cmbKota = new Picker(this, "cmbKota");
    Picker* cmbKecamatan = new Picker(this, "cmbKecamatan");
    Picker* cmbKelurahan = new Picker(this, "cmbKelurahan");
    TextBox* txtKodePos = new TextBox(this, "txtKodePos", {.width = 8});
    TextBox* txtTelpon = new TextBox(this, "txtTelpon", {.limit = 15});
    TextBox* txtProvinsi = new TextBox(this, "txtProvinsi");
    TextBox* txtNamaKasek = new TextBox(this, "txtNamaKasek", {.limit = 30, .upper = true});
    TextBox* txtNIPKasek = new TextBox(this, "txtNIPKasek", {.limit = 9, .upper = true});
    TextBox* txtNamaWas = new TextBox(this, "txtNamaWas", {.limit = 30, .upper = true});
    TextBox* txtNipWas = new TextBox(this, "txtNipWas", {.limit = 9});
    PictureBox* imgLogo = new PictureBox(this, "imgLogo", {150, 150});
    Button* cmdRekam = new Button(this, "cmdRekam", "&Rekam");
    Button* cmdExit = new Button(this, "cmdExit", "&Keluar");
};

} // namespace sorandi::school
