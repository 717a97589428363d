#pragma once

#include "widgets/child_window.h"
#include "widgets/progress_bar.h"
#include "widgets/wait_cursor.h"

namespace sorandi::editions {

/// Scores an attitude test from the answer-sheet file of a scanner: "Transfer Scan" stages the sheets, "Proses Nilai"
/// writes a score row for each of them.
class frmAfektifScan : public ChildWindow {
public:
    explicit frmAfektifScan(Context& context);

    /// How long the scoring holds still after the user's OK, with the hourglass, before it runs.
    static inline std::chrono::milliseconds scoringPause{5000};

private:
    void offerTests();
    void showTest();
    void transfer();
    void process();
    void leave();

    QString m_KodeTes;

    Picker* cmbMapel = new Picker(this, "cmbMapel", {}, {.width = 30});
    Picker* cmbKodeTes = new Picker(this, "cmbKodeTes", {}, {.width = 14});
    Picker* cmbSemester = new Picker(this, "cmbSemester");
    TextBox* txtNamaGuru = new TextBox(this, "txtNamaGuru", {.width = 30});
    TextBox* txtKelas = new TextBox(this, "txtKelas", {.width = 8});
    TextBox* txtTanggalTes = new TextBox(this, "txtTanggalTes", {.width = 12});
    TextBox* Text4 = new TextBox(this, "Text4", {.width = 30});
    TextBox* txtTipeTes = new TextBox(this, "txtTipeTes");
    TextBox* txtKodeMP = new TextBox(this, "txtKodeMP");
    TextBox* txtKodeTabel = new TextBox(this, "txtKodeTabel");
    /// The items of indicators 1 and 2, counted by the scoring.
    TextBox* Text1 = new TextBox(this, "Text1");
    TextBox* Text2 = new TextBox(this, "Text2");
    ProgressBar* ProgressBar1 = new ProgressBar(this, "ProgressBar1");
    Button* cmdScan = new Button(this, "cmdScan", "Transfer Scan");
    Button* cmdNilai = new Button(this, "cmdNilai", "Proses Nilai");
    Button* cmdKeluar = new Button(this, "cmdKeluar", "&Exit");
};

} // namespace sorandi::editions
