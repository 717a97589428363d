#pragma once

#include "domain/school_record.h"
#include "planningdocs/contents.h"
#include "widgets/child_window.h"

namespace sorandi::editions {

/// The earlier teacher list of a class entry "1" to "6". Its teacher grid, from which a teacher's test list prints,
/// is filled by IsiDaftarGuru alone, which none of its controls runs: the grid stays hidden.
class frmCetakDaftarGuruMP : public ChildWindow {
public:
    explicit frmCetakDaftarGuruMP(Context& context);

    void IsiDaftarGuru();

private:
    void CetakDaftarGuru();
    void pickTeacher(const QString& KodeMP);

    SchoolRecord m_school;
    std::vector<planningdocs::DutyRow> m_duties;
    Picker* cmbKelas;
    Label* Label1 = new Label(this, "Label1", "Nama Guru");
    TextBox* txtNamaGuru = new TextBox(this, "txtNamaGuru", {.width = 30});
    Grid* DataGridGuru = new Grid(this, "DataGridGuru", {},
                                  {{"NIP.", 10}, {"NAMA GURU", 25}, {"KODE MP", 8}, {"MATA PELAJARAN", 25}});
    Button* cmdCetak = new Button(this, "cmdCetak", "&Cetak Daftar &Guru dan Kode MP nya");
    Button* cmdExit = new Button(this, "cmdExit", "&Exit");
};

} // namespace sorandi::editions
