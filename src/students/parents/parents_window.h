#pragma once

#include "students/parents/link_panel.h"
#include "students/parents/parents.h"
#include "students/parents/person_panel.h"
#include "widgets/child_window.h"

namespace sorandi::students {

/// The register of parents. The father or guardian is always on screen; beside him stands one thing at a time:
/// the mother, the students to link, or a search.
class frmAyah : public ChildWindow, public FailureReporter {
public:
    explicit frmAyah(Context& context);

    void reportFailure(const Failure& failure) override;

protected:
    void opened() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Query = std::function<QStringList()>;

    /// While `cmdBaru` reads so, it cancels.
    static constexpr const char* cancelCaption = "Batal";

    void layOut();
    void wirePanels();
    void wireButtons();
    /// Null leaves the father alone on screen.
    void showBeside(QWidget* panel);

    // Browsing
    /// Makes the moves walk the query's fathers, and returns whether there are any.
    bool browse(Query query);
    void browseAll();
    void showRow(qsizetype position);
    void moveTo(qsizetype position, qsizetype afterFailure);
    void TampilkanData(const QString& KTP);
    void TampilkanDataIbu();

    // States
    void KondisiRecordKosong();
    void KondisiHanyaTampilkan();
    void KondisiMauIsiData();
    void KondisiMauUbahData();
    void KondisiMauIsiDataIbu();
    void setBrowsing(bool browsing);
    void BuatKodeOrtu();
    void BuatKodeIbu();

    // The entry
    void beginNewPair();
    void beginRewrite();
    void cancel();
    void openMother();
    void openLinks(bool savable);
    bool link(const QString& NIS, Kinship kinship);
    void save();
    void remove();

    // The searches
    void findByName();
    void DG5(const Records& fathers);
    void showFound(const QString& KTP);
    void findByStudent();
    void showFatherOf(const QString& NIS);
    void PesanOrtuTidakDitemukan();

    const QString ktp = BuatKunciSementara();
    /// No value while the user only browses.
    std::optional<FamilyEntry> m_entry;
    Query m_query = [this] { return fatherKeys(db()); };
    QStringList m_keys;
    qsizetype m_position = 0;
    /// The shown father's role.
    QString txtTND;

    PersonPanel* father = new PersonPanel(this, db(), PersonPanel::father());
    TextBox* txtAmpu = new TextBox(this, "txtAmpu", {.width = 4});
    Label* txtJumlahOT = new Label(this, "txtJumlahOT", "0");
    PersonPanel* fraIbu = new PersonPanel(this, db(), PersonPanel::mother());
    LinkPanel* FraSiswa;
    Panel* FraCariWali = new Panel(this, "FraCariWali", "Cari Orangtua/Wali dari Siswa :");
    StudentChooser* soughtStudent;
    Grid* DataGrid5 = new Grid(this, "DataGrid5", "Daftar Nama Orangtua/Wali berdasarkan sortir nama");

    Button* cmdCariWali = new Button(this, "cmdCariWali", "Cari &Wali");
    Button* cmdPertama = new Button(this, "cmdPertama", "<<");
    Button* cmdSebelum = new Button(this, "cmdSebelum", "<");
    Button* cmdSesudah = new Button(this, "cmdSesudah", ">");
    Button* cmdTerakhir = new Button(this, "cmdTerakhir", ">>");
    Button* cmdExit = new Button(this, "cmdExit", "&Exit");
    Button* cmdBaru = new Button(this, "cmdBaru", "&Baru");
    Button* cmdSimpan = new Button(this, "cmdSimpan", "&Simpan");
    Button* cmdHapus = new Button(this, "cmdHapus", "&Hapus");
    Button* cmdUbah = new Button(this, "cmdUbah", "&Ubah");
    Button* cmdCari = new Button(this, "cmdCari", "&Cari");
};

} // namespace sorandi::students
