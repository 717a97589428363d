/*
 * Declares the window that codes one parallel group. Class and group are picked at the top; one
 * grid lists the group with NIS and roll number, the other lists the coded students with their
 * exam numbers.
 */
#pragma once

#include "platform/record.h"
#include "widgets/child_window.h"
#include "widgets/pickers.h"
#include "widgets/progress_bar.h"

namespace sorandi::students {

/// Class coding: gives one parallel group its roll numbers and exam numbers.
class frmSetKelas : public ChildWindow {
public:
    explicit frmSetKelas(Context& context);

private:
    Item instructions();
    void loadGroup();
    void code();
    void finish();
    /// The loaded group with its roll numbers.
    void DG2(const Records& group);
    /// The coded group.
    void DG1();

    // These initializers run in the order of declaration and before the constructor's body, so the
    // body can lay out and connect every widget. A widget added here needs no further creation
    // there.
    Picker* cmbKelas = classPicker(this);
    Picker* cmbPararel = groupPicker(this);
    TextBox* txtJumSis = new TextBox(this, "txtJumSis", {.width = 5});
    Grid* DataGrid2 =
        new Grid(this, "DataGrid2", {},
                 {{"NIS", 16}, Grid::centred("No. Absen", 9), {"Nama Siswa", 36}, {"Tgl.Lahir", 12}, {"Kelamin", 12}});
    Grid* DataGrid1 = new Grid(this, "DataGrid1", "KODE SISWA",
                               {Grid::centred("No.Induk", 16), Grid::centred("No.Peserta", 14), {"Nama Siswa", 36}});
    ProgressBar* ProgressBar1 = new ProgressBar(this, "ProgressBar1");
    ProgressBar* ProgressBar2 = new ProgressBar(this, "ProgressBar2");
    Button* cmdOK = new Button(this, "cmdOK", "&Kodefikasi Data Siswa");
    Button* cmdBatal = new Button(this, "cmdBatal", "&Batal");
};

} // namespace sorandi::students
