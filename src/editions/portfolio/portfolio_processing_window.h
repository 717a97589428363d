#pragma once

#include "domain/numbers.h"
#include "domain/semester.h"
#include "domain/subjects.h"
#include "editions/portfolio/mastery_comments.h"
#include "widgets/child_window.h"
#include "widgets/dialog.h"
#include "widgets/pickers.h"
#include "widgets/progress_bar.h"

namespace sorandi::editions {

/// Sets up the earlier portfolio of one subject for one class, parallel group and semester: the choices are
/// confirmed by Enter in turn, then "&Proses" runs.
class frmTampilanPorto : public ChildWindow {
public:
    explicit frmTampilanPorto(Context& context);

    // Operations that no control starts.
    /// Takes the stored target of the subject, class and semester that the boxes show.
    void AmbilTarget();
    /// Works out the conclusions of the class's older score rows of the subject against the target held.
    void HitungUlangKesimpulan();
    /// The comment sentence on a concept score against the target held.
    std::optional<QString> KomentarKognitif(Number score) const;
    /// Opens the KD rows of the class, and in the first semester its group's comment tables, for the composers.
    void BukaTabelPorto();
    /// Compose the comments of the rows held open, in the column of the subject of the last run.
    void SusunKomentarKD();
    void SusunKomentarSikap();
    /// Would empty the subject's column of the open ledger row; this window opens no such row, so it does nothing.
    void KolomMapel() {}
    /// The window has no clock to set.
    void TampilkanJam() {}

private:
    void layOut();
    void confirmSubject();
    void confirmClass();
    void offerGroups();
    void run();

    /// The subject's number in this window's own numbering, and its variant code.
    int m_vNOMP = 0;
    QString m_Ekstensi;
    /// The target of the last run, or of AmbilTarget.
    Number m_vTarget;
    QString m_kolomMapel;
    std::optional<OpenedTables> m_opened;

    Picker* cmbMapel = new Picker(this, "cmbMapel", subjectNames(db()), {.width = 32});
    Picker* cmbAgama = new Picker(this, "cmbAgama",
                                  {"Islam", "Roma Katholik", "Kristen Protestan", "Budha", "Hindu", "Saksi Yehuwa",
                                   "Kong Hu Cu"},
                                  {.width = 20});
    /// The catalogue has no subject that would show it.
    Picker* cmbSEN = new Picker(this, "cmbSEN", {}, {.width = 20});
    Picker* cmbKelas = classPicker(this);
    Picker* cmbEksKul = new Picker(this, "cmbEksKul", {}, {.width = 24});
    Picker* cmbPararel = groupPicker(this);
    Picker* cmbSemester = new Picker(this, "cmbSemester", semesterCodes(), {.width = 8});
    Label* Label7 = new Label(this, "Label7",
                              "Harap bersabar... jangan melakukan intervensi apapun selama program melakukan "
                              "rekapitulasi total terhadap semua tagihan dalam bentuk Pemahaman Konsep, Praktik ataupun "
                              "Sikap/Minat..... ",
                              Label::Style::Hint);
    /// The walk over the students, over a student's KDs and over his attitude tests; the last two bars are kept
    /// for the conclusion passes.
    ProgressBar* ProgressBar1 = new ProgressBar(this, "ProgressBar1");
    ProgressBar* ProgressBar2 = new ProgressBar(this, "ProgressBar2");
    ProgressBar* ProgressBar3 = new ProgressBar(this, "ProgressBar3");
    ProgressBar* ProgressBar4 = new ProgressBar(this, "ProgressBar4");
    ProgressBar* ProgressBar5 = new ProgressBar(this, "ProgressBar5");
    /// Present, and left empty: no step counts the students in it.
    Label* lblSiswaKe = new Label(this, "lblSiswaKe");
    Button* cmdProses = new Button(this, "cmdProses", "&Proses");
    Button* cmdExit = new Button(this, "cmdExit", "&Exit");
};

/// Asks whether the portfolio has been set up before it is printed; "Belum" leads to the processing window.
class frmWarnForto : public Dialog {
public:
    explicit frmWarnForto(Context& context);

private:
    Button* cmdBelum = new Button(this, "cmdBelum", "Belum");
    Button* cmdSudah = new Button(this, "cmdSudah", "Sudah");
};

} // namespace sorandi::editions
