#pragma once

#include "editions/scoring/one_step_tests.h"
#include "widgets/child_window.h"
#include "widgets/progress_bar.h"

namespace sorandi::editions {

/// The set-up of one-step tests of one domain: a header with one indicator, and its items. It browses the tests of
/// its own type only, and every save and delete passes the gate of the test's duty.
class OneStepSetUpWindow : public ChildWindow {
public:
    OneStepSetUpWindow(Context& context, const OneStepKind* kind);

    /// The operations of the buttons that the window keeps hidden: the click of "&Transfer Nilai", Enter in the
    /// attempt choice, which imports the shown test's workbook, and the click of "&Proses Nilai".
    void Transfer();
    void ImportScores();
    void Proses();

    /// Two operations of the cognitive window that no control starts. The subject decision once more, after the
    /// subject list has been cut to the subject typed; the aspect grid is shown with the rows it holds.
    void chooseSubjectAlone();
    /// The teacher check once more, which in class "7" answers for the foreign language and the skills subject only.
    void checkSkillsTeacher();

private:
    void wireEnterKeys();
    void wireButtons();

    void load();
    void TampilkanData(const Record& test);
    void KondisiHanyaTampilkan();
    void KondisiMauIsiData();
    void KondisiMauUbahData();
    void KondisiRecordKosong();
    void KunciTextEditor();
    void BukaTextEditor();
    /// Browses the test with this code, or the last of the window's tests; false when it has none.
    bool browse(const std::optional<QString>& KodeTes = std::nullopt, bool first = false);
    void cancel();

    /// Alone, the subject list is cut to the subject and the aspect grid keeps its rows.
    void chooseSubject(bool alone = false);
    void DG1();
    void pickAspect(const QString& Aspek);
    void offerTeachers();
    void checkTeacher();
    void lookUpCode();
    /// A new subject, class, semester or teacher needs the teacher check again.
    void forgetDuty();

    OneStepTest entry() const;
    void save();
    void remove();
    void find();

    const OneStepKind& m_kind;
    std::optional<Record> m_shown;
    bool statusubah = false;
    /// The teacher's NIP that the teacher check found, which no box shows.
    QString m_NIP;

    Picker* cmbMapel = new Picker(this, "cmbMapel", {}, {.width = 30});
    TextBox* TxtAspek = new TextBox(this, "TxtAspek", {.width = 30});
    Picker* cmbKelas = new Picker(this, "cmbKelas");
    Picker* cmbSemester = new Picker(this, "cmbSemester", {"SM 1", "SM 2"});
    Picker* cmbNamaGuru = new Picker(this, "cmbNamaGuru", {}, {.width = 30});
    TextBox* txtKodeMapel = new TextBox(this, "txtKodeMapel", {.width = 10});
    TextBox* txtKodeTes = new TextBox(this, "txtKodeTes", {.upper = true, .width = 12});
    Picker* cmbTagihan = new Picker(this, "cmbTagihan", {}, {.width = 18});
    Picker* cmbBenTes = new Picker(this, "cmbBenTes", {}, {.width = 18});
    DatePicker* DTPicker1 = new DatePicker(this, "DTPicker1");
    TextBox* TxtJumSoal = new TextBox(this, "TxtJumSoal", {.width = 6});
    TextBox* TxtIndikator = new TextBox(this, "TxtIndikator", {.width = 50});
    TextBox* txtSKBM = new TextBox(this, "txtSKBM", {.width = 6});
    Grid* DataGrid1 = new Grid(this, "DataGrid1", {}, {{"Aspek", 40}});

    Button* cmdBaru = new Button(this, "cmdBaru", "Baru");
    Button* cmdUbah = new Button(this, "cmdUbah", "Ubah");
    Button* cmdSimpan = new Button(this, "cmdSimpan", "&Simpan");
    Button* cmdHapus = new Button(this, "cmdHapus", "Hapus");
    Button* cmdCari = new Button(this, "cmdCari", "Cari");
    Button* cmdExit = new Button(this, "cmdExit", "Exit");
    Button* cmdTransfer = new Button(this, "cmdTransfer", "&Transfer Nilai");
    Button* cmdProses = new Button(this, "cmdProses", "&Proses Nilai");
    ProgressBar* ProgressBar1 = new ProgressBar(this, "ProgressBar1");
    Label* lblPeruntukan = new Label(this, "lblPeruntukan", "Tagihan ini diperuntukan untuk ");
    Picker* cmbPeruntukan = new Picker(this, "cmbPeruntukan", {"Perdana", "Remedial"});
};

} // namespace sorandi::editions
