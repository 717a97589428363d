#include "school/identity/school_window.h"

#include "domain/numbers.h"
#include "printing/pictures.h"
#include "school/identity/identity.h"
#include "widgets/region_cascade.h"

namespace sorandi::school {

FrmSekolah::FrmSekolah(Context& context) : ChildWindow(context, "Seting Data Sekolah")
{
    setBody(Column{Group{"Data Sekolah", Column{Row{fieldLayout(), Column{imgLogo}}, lblPetunjuk}},
                   ButtonBar{cmdRekam, cmdExit}});
    orderTabs({txtPIN, txtNDS, txtNamaSek, txtAlamat, cmbKota, cmbKecamatan, cmbKelurahan, txtKodePos, txtTelpon,
               txtNamaKasek, txtNamaWas, txtNipWas, cmdRekam, cmdExit, txtNIPKasek, txtProvinsi});
    txtNDS->setToolTip("NSS atau NIS terdiri dari rangkaian angka sebanyak 12 deret (NSS) atau 5 deret (NIS). Jika "
                       "sudah terisi TIDAK DAPAT diubah!");
    imgLogo->setImage(loadPicture(FolderDatabase(), "LogoSekolah"));
    cmbKota->setItems(cities(db()));

    wireEnterKeys();
    onFocus(txtNDS, [this] { explainNDS(); });
    onClick(cmdRekam, [this] { save(); });
    onClick(cmdExit, [this] { close(); });

    const SchoolRecord school = readSchoolRecord(db());
    offerPIN(school);
    TampilkanKop(school);
}

void FrmSekolah::opened()
{
    if (txtPIN->isHidden())
        focusOn(txtNDS->isEnabled() ? txtNDS : txtNamaSek);
}

Item FrmSekolah::fieldLayout()
{
    return Form{
        {lblPIN, Row{txtPIN, txtNamaSek}},
        {"NSS. atau NIS Sekolah", txtNDS},
        {"Alamat Sekolah", txtAlamat},
        {"Kotamadya/Kabupaten", cmbKota},
        {"Kecamatan", cmbKecamatan},
        {"Kelurahan", cmbKelurahan},
        {"Kode Pos", txtKodePos},
        {"Telepon", txtTelpon},
        {"Provinsi", txtProvinsi},
        {"Nama Kepala Sekolah", txtNamaKasek},
        {"No.Induk Pegawai (NIP) Kep.Sek.", txtNIPKasek},
        {"Nama Pengawas Sekolah", txtNamaWas},
        {"No.Induk Pegawai (NIP) Pengawas", txtNipWas},
    };
}

void FrmSekolah::wireEnterKeys()
{
    const auto noteVillage = [this](const std::optional<Village>& village) {
        vProp = village.has_value();
        if (village)
            txtProvinsi->setText(village->Provinsi);
        focusOn(txtTelpon);
    };
    onEnter(txtPIN, [this] { enterPIN(); });
    focusChain({txtNamaSek, txtAlamat});
    focusChain({txtNDS, txtAlamat});
    RegionCascade{txtAlamat, cmbKota, cmbKecamatan, cmbKelurahan, txtKodePos, txtTelpon, noteVillage}.wire(db());
    onEnter(txtTelpon, [this] { leaveTelephone(); });
    enterChain({txtNamaKasek, txtNIPKasek, txtNamaWas, txtNipWas});
    onEnter(txtNipWas, [this] { leaveLastBox(); });
}

std::vector<FrmSekolah::Binding> FrmSekolah::bindings() const
{
    return {
        {txtNamaSek, &SchoolRecord::Namsek},      {txtAlamat, &SchoolRecord::Alamat},
        {cmbKota, &SchoolRecord::Kota},           {cmbKecamatan, &SchoolRecord::Kecamatan},
        {cmbKelurahan, &SchoolRecord::Kelurahan}, {txtKodePos, &SchoolRecord::KodePos},
        {txtTelpon, &SchoolRecord::Telpon},       {txtNamaKasek, &SchoolRecord::NamaKasek},
        {txtNIPKasek, &SchoolRecord::NipKasek},   {txtNamaWas, &SchoolRecord::NamaWas},
        {txtNipWas, &SchoolRecord::NipWas},       {txtNDS, &SchoolRecord::NDS},
        {txtProvinsi, &SchoolRecord::Provinsi},
    };
}

void FrmSekolah::offerPIN(const SchoolRecord& school)
{
    const bool unnamed = school.Namsek == "-";
    lblPIN->setText(unnamed ? "PIN Sekolah" : "Nama Sekolah");
    txtPIN->setVisible(unnamed);
}

void FrmSekolah::TampilkanKop(const SchoolRecord& school)
{
    for (const auto& [field, column] : bindings())
        field->setValue(school.*column);
    const bool settled = isValidNDS(school.NDS);
    txtNDS->setLocked(settled);
    txtNDS->setEnabled(!settled);
}

void FrmSekolah::enterPIN()
{
    // The focus moves first, so that what is typed while the numbers are reset goes into the next box.
    focusOn(isValidNDS(txtNDS->text()) ? txtAlamat : txtNDS);
    resetForNewPIN(db());
}

void FrmSekolah::leaveTelephone()
{
    if (vProp.has_value())
        openAndFocus(*vProp ? txtNamaKasek : txtProvinsi);
}

void FrmSekolah::leaveLastBox()
{
    if (isValidNDS(txtNDS->text()))
        return openAndFocus(cmdRekam);
    showError("Periksa lagi NSS/NIS Sekolah Anda. Harus terdiri dari rangkaian 12 atau 5 digit. Jangan sampai salah!!! "
              "Jika Anda masih ragu akan kebenaran NSS/NIS, jangan direkam. Klik tombol <Keluar>!",
              "Check NSS/NIS");
    cmdRekam->setEnabled(false);
    focusOn(cmdExit);
}

void FrmSekolah::explainNDS()
{
    if (isValidNDS(txtNDS->text()))
        showMessage("NSS/NIS Sekolah sudah terisi. Tak dapat lagi diubah!");
    else
        showError("NSS atau NIS Sekolah terdiri dari rangkaian 12 atau 5 angka. Jangan sampai salah! Sebaiknya jangan "
                  "Anda isi jika Anda belum yakin NSS atau NIS Sekolah Anda sudah benar. Sebab, jika sudah diisi, "
                  "TIDAK DAPAT LAGI DIUBAH!",
                  "Check NSS/NIS");
}

void FrmSekolah::save()
{
    SchoolRecord typed{.PIN = leadingNumber(txtPIN->text())};
    for (const auto& [field, column] : bindings())
        typed.*column = field->value().text();

    if (isValidNDS(typed.NDS)) {
        TampilkanKop(storeSchoolRecord(db(), typed));
        findChild<QLabel*>("lblNamsek")->setText(typed.Namsek);
    } else {
        showError("NSS/NIS tidak benar... Lakukan chek sekali lagi.", "ERROR");
        explainNDS();
    }
    focusOn(cmdExit);
}

} // namespace sorandi::school
