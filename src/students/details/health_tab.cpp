/*
 * Supplies the fields for health, former school and admission, all bound to columns of
 * datapendsiswa. The constructor binds them, lays them out and links them by Enter up to the Save
 * button; searching and walking the rows stay with DetailTab. The base class calls shown() and
 * entered() to settle the admission date and the blank state, and store() when saving. The
 * certificate's number and year are columns that AddressTab writes too, so the last save of either
 * tab counts.
 */
#include "students/details/health_tab.h"

#include "platform/clock.h"
#include "students/details/details.h"

namespace sorandi::students {

// The suffix ends the names of the shared widgets, so the NIS box here is called "txtNISPend". The
// pickers and the grid are named in full.
HealthTab::HealthTab(ChildWindow* window, Database& db)
    : DetailTab(window, db,
                {.table = datapendsiswa,
                 .suffix = "Pend",
                 .classPicker = "cmbKls",
                 .groupPicker = "cmbRB",
                 .grid = "DataGridCariPend",
                 .emptiesNIS = true})
{
    bind({{cmbGolDarah, "GolDarah"},
          {txtPenyakit, "Penyakit"},
          {txtKelainan, "Cacat"},
          {txtTinggiBadan, "Tinggi"},
          {txtBeratBadan, "Berat"},
          {txtLulusanDari, "Lulusandari"},
          {txtAlamatSek, "AlamatLulusandari"},
          {txtNoSTTB, "NoSTTB"},
          {txtTahunSTTB, "TahunSTTB"},
          {cmbLamaBelajar, "LamaBelajar"},
          {txtPindahanDari, "Pindahan"},
          {cmbAlasanPindah, "Alasan"},
          {cmbDiterimadikelas, "Dikelas"},
          {DTPickerditerima, "TglDiterima"}},
         cmbGolDarah);
    // This has to follow bind(): setBody() asks the form for its buttons, and form() is null until
    // bind() has made it. The Enter chain below needs the form as well.
    layOut();

    cmbLamaBelajar->setItems({"2 tahun", "3 tahun", "4 tahun", "5 tahun", "6 tahun"});
    cmbAlasanPindah->setItems({"Mengikuti Orangtua", "Mengikuti Keluarga", "Mendekati rumah", "Alasan Kesehatan",
                               "Dikeluarkan dari sekolah", "Tidak naik kelas", "Alasan Keamanan", "Alasan Kenyamanan",
                               "Alasan Eknomi", "Alasan Agama"});

    enterChain({cmbGolDarah, txtPenyakit, txtKelainan, txtTinggiBadan, txtBeratBadan, txtLulusanDari, txtAlamatSek,
                txtNoSTTB, txtTahunSTTB, cmbLamaBelajar, txtPindahanDari, cmbAlasanPindah, cmbDiterimadikelas,
                DTPickerditerima, form()->cmdSimpan});
    // This is the first edit field, so the list of the search closes as soon as typing can begin.
    onFocus(cmbGolDarah, [this] { hideGrid(); });
}

void HealthTab::layOut()
{
    setBody("KESEHATAN DAN RIWAYAT PENDIDIKAN",
            {
                {"Golongan Darah", cmbGolDarah},
                {"Penyakit Yg. Pernah diderita", txtPenyakit},
                {"Kelainan Jasmani", txtKelainan},
                {"Tinggi Badan", Row{txtTinggiBadan, "cm."}},
                {"Berat Badan", Row{txtBeratBadan, "kg."}},
                {"Lulusan dari", txtLulusanDari},
                {"Alamat Sekolah", txtAlamatSek},
                {"No. STTB", Row{txtNoSTTB, "Tahun STTB", txtTahunSTTB}},
                {"Lama Belajar", cmbLamaBelajar},
                {"Pindahan dari", txtPindahanDari},
                {"Alasan Pindah", cmbAlasanPindah},
                {"Diterima di kelas", Row{cmbDiterimadikelas, "Pada tanggal", DTPickerditerima}},
            });
}

void HealthTab::shown(const Record& schooling)
{
    // A row without a valid admission date shows today's date. That is a proposal in the box; the
    // row itself changes only when the form is saved.
    if (!schooling["TglDiterima"].date().isValid())
        DTPickerditerima->setDate(today());
    DTPickerditerima->setEnabled(false);
}

void HealthTab::entered(State state)
{
    txtKelainan->setEnabled(state != State::Browse);
    DTPickerditerima->setEnabled(state == State::Browse); // While editing it waits for the Enter chain.
    // In the other states the fields hold a student's values and must be left alone.
    if (state != State::Empty)
        return;
    // The element type is spelled out because the list mixes Picker and TextBox pointers, from
    // which the compiler could not deduce one.
    for (Field* field : std::initializer_list<Field*>{cmbGolDarah, txtPenyakit, txtKelainan, txtTinggiBadan,
                                                      txtBeratBadan, txtLulusanDari, txtNoSTTB, txtTahunSTTB,
                                                      cmbLamaBelajar, cmbAlasanPindah, cmbDiterimadikelas})
        field->setValue(" ");
}

bool HealthTab::store(const QString& NIS)
{
    // This replaces the plain rewrite of the base class, so that overlong values are cut before
    // they reach the table.
    return saveSchooling(m_db, NIS, form()->values());
}

} // namespace sorandi::students
