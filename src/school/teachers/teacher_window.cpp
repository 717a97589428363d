#include "school/teachers/teacher_window.h"

#include "school/teachers/teachers.h"
#include "widgets/region_cascade.h"

namespace sorandi::school {

frmGuru::frmGuru(Context& context) : ChildWindow(context, "Data Guru dan Pegawai")
{
    setBody(
        Column{Group{"DATA GURU DAN PEGAWAI", Row{fieldLayout(), photo}}, Stretch{}, form->keyHint(), form->buttons()});

    cmbPendidikan->setItems({"SD/SLTP", "SLTA", "Sarjana Muda", "D 1", "D 2", "D 3", "Sarjana Strata 1",
                             "Sarjana Strata 2", "Sarjana Strata 3"});
    cmbMapel->setItems({"Guru/Wali Kelas", "Agama", "Bahasa Indonesia", "Kewarganegaraan", "Bahasa Inggeris",
                        "Matematika", "Seni Budaya/Keterampilan", "Pendidikan Jasmani", "IPA", "IPS",
                        "Guru Muatan Lokal", "Pembina Ekstra Kurikuler", "Petugas Perpustakaan", "Petugas Tata Usaha",
                        "Bimbingan dan Konseling"});
    cmbKepegawaian->setItems({"Pegawai Tetap", "Pegawai Honorer", "Pegawai Kontrak", "Guru Tetap", "Guru Honorer",
                              "Guru Bantu", "Guru Kontrak"});
    cmbKota->setItems(cities(db()));

    enterChain({txtNIP, txtNama, txtTmpLahir, DTPicker1, cmbPendidikan, txtKajian, cmbMapel, txtSK, DTPicker2, txtGol,
                cmbKepegawaian, txtAlamat});
    RegionCascade{txtAlamat, cmbKota, cmbKecamatan, cmbKelurahan, txtKodePos, txtTelpon}.wire(db());
    focusChain({txtKodePos, txtTelpon});
    enterChain({txtTelpon, form->cmdSimpan});

    form->bindKeys(this);
    form->open();
}

RecordForm::Setup frmGuru::formSetup()
{
    return {
        .fields = {{txtNIP, "NIP"},
                   {txtNama, "NamaGuru"},
                   {txtTmpLahir, "TmpLahir"},
                   {DTPicker1, "TglLahir"},
                   {cmbPendidikan, "Pendidikan"},
                   {txtKajian, "Kajian"},
                   {cmbMapel, "BahanAjar"},
                   {txtSK, "SK"},
                   {DTPicker2, "TMT"},
                   {txtGol, "Gol"},
                   {cmbKepegawaian, "Kepegawaian"},
                   {txtAlamat, "Alamat"},
                   {cmbKota, "Kota"},
                   {cmbKecamatan, "Kecamatan"},
                   {cmbKelurahan, "Kelurahan"},
                   {txtKodePos, "KodePos"},
                   {txtTelpon, "Telpon"}},
        .keyField = txtNIP,
        .firstEditField = txtNama,
        .keys = [this] { return teacherKeys(db()); },
        .read = [this](const QString& NIP) { return readTeacher(db(), NIP); },
        .shown = [this](const Record& row) { photo->showPhotoOf(row["NIP"].text()); },
        .entered =
            [this](RecordForm::State) {
                if (!form->shownKey())
                    photo->clear();
            },
        .save = [this] { save(); },
        .remove = [this] { remove(); },
        .find = [this] { find(); },
        .exit = [this] { close(); },
    };
}

Item frmGuru::fieldLayout()
{
    const Form employment{
        {"No.Induk Pegawai", txtNIP},
        {"Nama Lengkap", txtNama},
        {"Tempat Lahir", txtTmpLahir},
        {"Tanggal Lahir", DTPicker1},
        {"Pendidikan Terakhir", cmbPendidikan},
        {"Kajian", txtKajian},
        {"Mengajar/Bertugas ",
         Row{cmbMapel, new Label(this, "lblPetunjuk", "Tuliskan, jika tak terdaftar.", Label::Style::Hint)}},
        {"No. SK Pengangkatan", txtSK},
        {"Terhitung mulai tanggal", DTPicker2},
        {"Gol. Kepangkatan", txtGol},
        {"Status Kepegawaian", cmbKepegawaian},
    };
    const Form address{
        {"Alamat Rumah", txtAlamat}, {"Kotamadya/Kabupaten", cmbKota}, {"Kecamatan", cmbKecamatan},
        {"Kelurahan", cmbKelurahan}, {"Kode Pos", txtKodePos},         {"No.Telpon", txtTelpon},
    };
    return Row{employment, address};
}

void frmGuru::save()
{
    if (form->statusubah())
        rewriteTeacher(db(), form->shownKey().value_or(""), form->values());
    else if (!addTeacher(db(), form->values()))
        return showWarning("Guru dengan No.Induk tsb. sudah tercatat, silahkan isi No.Induk yang baru!");
    form->showLast();
    focusOn(form->cmdBaru);
}

void frmGuru::remove()
{
    if (const auto NIP = form->shownKey())
        deleteTeacher(db(), *NIP);
    form->showFirst();
    focusOn(form->cmdBaru);
}

void frmGuru::find()
{
    const QString NIP = askText("Masukan Nomor Induk Pegawai :", "Mencari Data Guru").value_or("");
    if (NIP == " " || form->moveTo(NIP))
        return;
    showWarning("Guru dengan No.Induk tsb. tidak tercatat");
    form->rewind();
}

} // namespace sorandi::school
