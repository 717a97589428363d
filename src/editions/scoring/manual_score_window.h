#pragma once

#include "editions/scoring/manual_scores.h"
#include "widgets/child_window.h"

namespace sorandi::editions {

/// A teacher picks a hand-marked test, a group, a student and an indicator, types each item's raw score and saves
/// the indicator's weighted score. A grid beside shows the scores already recorded in the group.
class ManualScoreWindow : public ChildWindow {
public:
    ManualScoreWindow(Context& context, const ManualKind* kind);

private:
    void opened() override;
    void wireEvents();

    /// The lookup that follows every change of the code box.
    void lookUp();
    void setCode(const QString& KodeTes);
    void takeFirstTest();
    void listTests();
    void TampilkanData(const Record& test);
    void KondisiRecordKosong();
    void DG1(const Records& tests);
    void DG4();

    void enterGroup();
    void pickStudent(const QString& NIS);
    void chooseIndicator();
    void stepBackFromGroup();
    void stepBackFromIndicator();
    void editItem(const QString& key, int column, const QString& text);
    void save();
    void startAgain();
    void leave();

    ManualEntry entry() const;

    const ManualKind& m_kind;
    /// The student picked, by whom the save goes.
    std::optional<Student> m_student;
    int ulangan = 0;

    TextBox* txtKodeTes = new TextBox(this, "txtKodeTes", {.width = 12});
    TextBox* txtMapel = new TextBox(this, "txtMapel", {.width = 30});
    TextBox* txtKelas = new TextBox(this, "txtKelas", {.width = 8});
    TextBox* txtSemester = new TextBox(this, "txtSemester", {.width = 8});
    TextBox* txtTanggalTes = new TextBox(this, "txtTanggalTes", {.width = 12});
    TextBox* txtPararel = new TextBox(this, "txtPararel", {.width = 6});
    TextBox* txtNoPeserta = new TextBox(this, "txtNoPeserta", {.width = 10});
    TextBox* txtNamaPeserta = new TextBox(this, "txtNamaPeserta", {.width = 30});
    Picker* cmbNoKomp = new Picker(this, "cmbNoKomp");
    TextBox* txtKompetensi = new TextBox(this, "txtKompetensi", {.limit = 50, .width = 40});
    /// Two boxes of the window that stay hidden and hold nothing.
    TextBox* txtNoSoal = new TextBox(this, "txtNoSoal");
    TextBox* txtNilai = new TextBox(this, "txtNilai");
    Grid* DataGrid1;
    Grid* DataGrid2;
    Grid* DataGrid3;
    Grid* DataGrid4;

    Button* cmdPertama = new Button(this, "cmdPertama", "<<");
    Button* cmdSebelum = new Button(this, "cmdSebelum", "<");
    Button* cmdSesudah = new Button(this, "cmdSesudah", ">");
    Button* cmdTerakhir = new Button(this, "cmdTerakhir", ">>");
    Button* cmdBaru = new Button(this, "cmdBaru", "Baru");
    Button* cmdSimpan = new Button(this, "cmdSimpan", "Simpan");
    Button* cmdHapus = new Button(this, "cmdHapus", "Hapus");
    Button* cmdCari = new Button(this, "cmdCari", "Cari");
    Button* cmdUbah = new Button(this, "cmdUbah", "Ubah");
    Button* cmdExit = new Button(this, "cmdExit", "Exit");
};

} // namespace sorandi::editions
