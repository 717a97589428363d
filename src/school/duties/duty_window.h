#pragma once

#include "school/duties/duty_fields.h"
#include "widgets/child_window.h"

namespace sorandi::school {

/// The duties of teachers and staff, in two views: the subject duties, and the homeroom, counsellor and staff duties.
/// It looks like a record form, but binds no keys, and its "Batal" closes the window.
class frmSetRule : public ChildWindow {
public:
    explicit frmSetRule(Context& context);

private:
    void opened() override;
    void wireButtons();

    void chooseView(DutyKind view);
    /// Makes these duties the ones that the move buttons walk, and shows the one at `position`, or the empty state.
    void showList(DutyKind view, QStringList codes, qsizetype position);
    void showAll(DutyKind view);
    void goTo(qsizetype position);
    void find(DutyKind kind, const QString& code, const QString& notFound);

    void KondisiHanyaTampilkan();
    void KondisiRecordKosong();
    void KondisiMauIsiData();
    void KondisiMauUbahData();
    void setBrowsing(bool browsing);

    void save();
    void saveNew(const Duty& duty);
    void saveEdit(const Duty& duty);
    void changeStaffPassword();
    void showSaved(DutyKind view, const QStringList& codes, const QString& code);
    void remove();

    void printSubjectTeachers();
    void printStaff();

    DutyKind m_view = DutyKind::Subject;
    QStringList m_codes;
    qsizetype m_position = 0;
    /// As it is stored, whatever has been typed over it.
    Duty m_shown;
    bool statusubah = false;

    Button* cmdPertama = new Button(this, "cmdPertama", "<<");
    Button* cmdSebelum = new Button(this, "cmdSebelum", "<");
    Button* cmdSesudah = new Button(this, "cmdSesudah", ">");
    Button* cmdTerakhir = new Button(this, "cmdTerakhir", ">>");
    Button* cmdExit = new Button(this, "cmdExit", "Exit");
    Button* cmdBaru = new Button(this, "cmdBaru", "Baru");
    Button* cmdSimpan = new Button(this, "cmdSimpan", "Simpan");
    Button* cmdHapus = new Button(this, "cmdHapus", "Hapus");
    Button* cmdUbah = new Button(this, "cmdUbah", "Ubah");
    Button* cmdCari = new Button(this, "cmdCari", "Cari &MP");
    Button* cmdCariBK = new Button(this, "cmdCariBK", "Cari BK");
    Button* cmdMP = new Button(this, "cmdMP", "Data Guru MP");
    Button* cmdBK = new Button(this, "cmdBK", "Data BK/TU");
    Button* cmdPrint = new Button(this, "cmdPrint", "Cetak Daftar Guru MP");
    Button* cmdPrintBK = new Button(this, "cmdPrintBK", "Cetak Daftar Guru BK/TU");
    Panel* fraGuruKelas = new Panel(this, "fraGuruKelas");
    Picker* cmbGuruKelas = classPicker(this, "cmbGuruKelas");
    DutyFields* fields = new DutyFields(this, db(), cmdSimpan);
};

} // namespace sorandi::school
