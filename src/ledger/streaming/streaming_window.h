#pragma once

#include "ledger/streaming/threshold_frame.h"
#include "platform/clock.h"
#include "widgets/child_window.h"
#include "widgets/pickers.h"
#include "widgets/progress_bar.h"

namespace sorandi::ledger {

/// Sets the criteria of one programme and prints which students of a grade-10 group are advised into it.
class frmPenjurusan : public ChildWindow {
public:
    explicit frmPenjurusan(Context& context);

    /// An older step, which no control takes: on to the programme. The sum it wrote on the way went into a box that
    /// the window has not; and a programme already processed stays closed, as it does for every step.
    void toProgramme() { focusOn(cmbJurusan); }

private:
    void layOut();
    void opened() override;
    void listGroupsAfresh();
    void confirmProgramme();
    std::optional<QString> processShowingProgress(Programme programme);
    void DG1(Programme programme);
    void DG2();
    void confirmMasteryMode();
    void confirmSelectionMode();
    void takeTeacher(const Teacher& teacher);
    void printList();
    std::optional<Programme> shownProgramme() const;
    StreamingMode shownMode() const;

    const QDate m_today = today();
    const Semester m_semester = SemesterAktif();

    Picker* cmbJurusan = new Picker(this, "cmbJurusan", {}, {.width = 20});
    TextBox* txtKelas = new TextBox(this, "txtKelas", {.width = 6});
    Picker* cmbPararel = groupPicker(this);
    TextBox* txtNamaWali = new TextBox(this, "txtNamaWali", {.width = 30});
    TextBox* txtNIP = new TextBox(this, "txtNIP", {.width = 20});

    Panel* Frame3 = new Panel(this, "Frame3", "Persyaratan");
    Option* optPenjurusan = new Option(this, "optPenjurusan", "Menggunakan nilai SKBM");
    Option* optSeleksi = new Option(this, "optSeleksi", "Menggunakan seleksi nilai");
    std::map<Programme, ThresholdFrame*> m_thresholdFrames;

    Label* Label4 = new Label(this, "Label4", "data sedang diproses.....");
    ProgressBar* ProgressBar1 = new ProgressBar(this, "ProgressBar1");
    Grid* DataGrid1 = new Grid(this, "DataGrid1", {}, {{"Mata Ajaran", 22}, Grid::centred("Nilai Syarat", 10)});
    TeacherGrid* DataGrid2 = new TeacherGrid(this, "DataGrid2", "Daftar Nama Guru", "NIP.Guru", "Nama Guru");
    Button* cmdCetak = new Button(this, "cmdCetak", "&Cetak");
    Button* cmdKeluar = new Button(this, "cmdKeluar", "&Exit");
};

} // namespace sorandi::ledger
