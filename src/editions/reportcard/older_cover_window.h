#pragma once

#include "widgets/child_window.h"
#include "widgets/pickers.h"

namespace sorandi::editions {

/// Asks whether the covers are printed for one student or for a whole class, and opens that window.
class frmPilihanCetakSampul : public ChildWindow {
public:
    explicit frmPilihanCetakSampul(Context& context);

private:
    Option* optPerorangan = new Option(this, "optPerorangan", "Cetak Sampul rapor per orangan");
    Option* optRombongan = new Option(this, "optRombongan", "Cetak sampul rapor per Kelas");
    Button* cmdExit = new Button(this, "cmdExit", "&Batal Mencetak");
};

/// Prints the older cover set of every student of a class and group, each as a document of its own, and gives each
/// student his registration number at the first print.
class frmSampulKelas : public ChildWindow {
public:
    explicit frmSampulKelas(Context& context);

private:
    void opened() override;
    void printGroup();

    Picker* cmbKelas = classPicker(this);
    Picker* cmbPararel = groupPicker(this);
    Button* cmdCetak = new Button(this, "cmdCetak", "&Cetak");
    Button* cmdExit = new Button(this, "cmdExit", "&Exit");
};

} // namespace sorandi::editions
