#pragma once

#include "domain/test_types.h"
#include "editions/scoring/one_step_tests.h"
#include "editions/scoring/score_transfers.h"
#include "widgets/child_window.h"
#include "widgets/progress_bar.h"

namespace sorandi::editions {

/// What differs between the transfer windows of the three domains.
struct TransferKind {
    TestType type;
    const char* caption;
    const char* frameCaption;
    const char* sheetName;
    bool offersAttempt; ///< The attitude window transfers first attempts only, and hides the choice.
    const char* importError;
    const char* noTests;
    const char* notFound;
    const char* endMessage;
    /// For the set-up behind the hidden buttons.
    const OneStepKind* setUp;
    const char* savedMessage;
    /// The class and subject whose teacher holds the duty under the skills subject.
    const char* skillsClass;
    const char* skillsSubject;
};

extern const TransferKind cognitiveTransfer;
extern const TransferKind practiceTransfer;
extern const TransferKind attitudeTransfer;

/// Finds a one-step test of its domain and brings its finished scores from the test's workbook into the score table
/// of its class. Its own set-up of tests stays behind buttons that it keeps hidden.
class TransferWindow : public ChildWindow {
public:
    TransferWindow(Context& context, const TransferKind* kind);

    /// The operations of the set-up buttons that the window keeps hidden: "Baru" (or its "Batal"), "Ubah",
    /// "&Simpan" and "Hapus".
    void Baru();
    void Ubah();
    void Simpan();
    void Hapus();
    /// Enter in the indicator box, which the cognitive and practice windows do not have and the attitude window keeps
    /// out of sight: the test may be saved, and is not transferred before.
    void indicatorEntered();

private:
    void wireSetUpKeys();
    void KondisiMauIsiData();
    void cancel();
    void BukaTextEditor();
    void chooseSubject();
    void offerTeachers();
    void CekGuruMapel();
    void lookUpCode();
    void forgetDuty();
    OneStepTest entry() const;

    void KondisiHanyaTampilkan();
    void KondisiRecordKosong();
    void KunciTextEditor();
    void TampilkanData(const Record& test);
    void showTest(const QString& KodeTes);

    void find();
    void DG1();
    void offerAttempt();
    void import();
    void process();

    const TransferKind& m_kind;
    std::optional<Record> m_shown;
    /// The `Ekstensi` of the shown test, which every score row carries.
    QString vKode;
    bool statusubah = false;
    /// The teacher's NIP, found by the teacher check or shown with a test; no box shows it.
    QString m_NIP;

    Picker* cmbMapel = new Picker(this, "cmbMapel", {}, {.width = 30});
    TextBox* txtAspek = new TextBox(this, "txtAspek", {.width = 30});
    TextBox* txtKelas = new TextBox(this, "txtKelas", {.width = 8});
    TextBox* txtSemester = new TextBox(this, "txtSemester", {.width = 8});
    TextBox* txtNamaGuru = new TextBox(this, "txtNamaGuru", {.width = 30});
    TextBox* txtKodeMapel = new TextBox(this, "txtKodeMapel", {.width = 10});
    TextBox* txtKodeTes = new TextBox(this, "txtKodeTes", {.upper = true, .width = 12});
    TextBox* txtTagihan = new TextBox(this, "txtTagihan", {.width = 18});
    TextBox* txtBenTes = new TextBox(this, "txtBenTes", {.width = 18});
    DatePicker* DTPicker1 = new DatePicker(this, "DTPicker1");
    TextBox* TxtJumSoal = new TextBox(this, "TxtJumSoal", {.width = 6});
    TextBox* txtKD = new TextBox(this, "txtKD", {.width = 50});
    Grid* DataGrid1 = new Grid(this, "DataGrid1", {}, {{"Aspek", 40}});
    Label* lblPeruntukan;
    Picker* cmbPeruntukan = new Picker(this, "cmbPeruntukan", {"Perdana", "Remedial"});
    /// The attitude window's indicator and SKBM boxes with the indicator's label, hidden from its start; the test's
    /// indicator is kept as the set-up window stored it, so nothing reads them. None in the other windows.
    Label* lblIndikator = nullptr;
    TextBox* TxtIndikator = nullptr;
    TextBox* txtSKBM = nullptr;

    ProgressBar* ProgressBar1 = new ProgressBar(this, "ProgressBar1");
    Button* cmdCari;
    Button* cmdTransfer = new Button(this, "cmdTransfer", "&Transfer Nilai");
    Button* cmdProses = new Button(this, "cmdProses", "&Proses Nilai");
    Button* cmdExit;
    Button* cmdBaru = new Button(this, "cmdBaru", "Baru");
    Button* cmdUbah = new Button(this, "cmdUbah", "Ubah");
    Button* cmdHapus = new Button(this, "cmdHapus", "Hapus");
    Button* cmdSimpan = new Button(this, "cmdSimpan", "&Simpan");
};

} // namespace sorandi::editions
