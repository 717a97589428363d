/*
 * Supplies the fields for sport, art, organisation and achievements, bound to datahobisiswa.
 * Everything happens in the constructor: bind() makes the form, setBody() places the fields beside
 * the search, and the Enter chain runs through them to Save. Saving uses the store() of DetailTab,
 * which rewrites the row with the form's values as they stand.
 */
#include "students/details/hobby_tab.h"

namespace sorandi::students {

HobbyTab::HobbyTab(ChildWindow* window, Database& db)
    : DetailTab(window, db,
                {.table = datahobisiswa,
                 .suffix = "Hobi",
                 .classPicker = "cmbKlsHobi",
                 .groupPicker = "cmbRBHobi",
                 .grid = "DataGridCariHobi",
                 .emptiesNIS = true})
{
    // Each picker holds a kind and the box after it a remark, stored in two columns: a sport goes
    // to "OlahRaga" and its remark to "KetOlahraga".
    bind({{cmbOLahRaga, "OlahRaga"},
          {txtOlahRaga, "KetOlahraga"},
          {cmbKesenian, "Kesenian"},
          {txtKesenian, "KetKesenian"},
          {cmbOrganisasi, "Organisasi"},
          {txtOrganisasi, "KetOrganisasi"},
          {txtPrestasi, "Prestasi"}},
         cmbOLahRaga);
    setBody("KEGEMARAN DAN PRESTASI", {
                                          {"Di Bidang Olah Raga", cmbOLahRaga},
                                          {"Keterangan", txtOlahRaga},
                                          {"Di bidang Kesenian", cmbKesenian},
                                          {"Keterangan", txtKesenian},
                                          {"Di bidang Organisasi Keagamaan/Sosial/Ilmiah", cmbOrganisasi},
                                          {"Keterangan", txtOrganisasi},
                                          {"Prestasi Yang Pernah Diraih", txtPrestasi},
                                      });

    cmbOLahRaga->setItems({"Bela Diri", "Permainan", "Pikiran"});
    cmbKesenian->setItems({"Seni Musik", "Seni Lukis", "Seni Teater", "Seni Suara", "Seni Tulis", "Seni Tari"});
    cmbOrganisasi->setItems({"Organisasi Intra Sekolah", "Organisasi Extra Sekolah", "Koperasi", "Seminar", "Diskusi",
                             "Kelompok Ilmiah Remaja", "Palang Merah Remaja", "Organisasi Agama"});

    enterChain({cmbOLahRaga, txtOlahRaga, cmbKesenian, txtKesenian, cmbOrganisasi, txtOrganisasi, txtPrestasi,
                form()->cmdSimpan});
    // Editing starts at this field, so reaching it closes the list of students left open by the
    // search.
    onFocus(cmbOLahRaga, [this] { hideGrid(); });
}

} // namespace sorandi::students
