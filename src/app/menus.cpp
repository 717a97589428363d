/*
 * Builds the menu bar from tables whose rows name a window and, for some, a password gate.
 * buildMenus() wraps the bar in a Menu and gives one submenu to each of the four functions that
 * fill them. Choosing an item from a table runs its gate, if it has one, and then either shows the
 * refusal or has the main window open the window by name. Commands with an action of their own,
 * such as the exit, skip the tables. The items keep a reference to the main window, which must
 * therefore outlive them.
 */
#include "app/menus.h"

#include "access/gates.h"
#include "frame/database/setup_window.h"
#include "frame/welcome/about_window.h"

#include <QMenuBar>

namespace sorandi::app {
namespace {

/// A password gate before a window, and what the user is told who does not get through it.
struct Guard {
    // Null means no gate, which is what a table row without a guard gets.
    bool (*pass)(Database&) = nullptr;
    QString subject;

    // The subject stands in mid-sentence: "data Absen" gives "Anda tidak berhak mengakses data
    // Absen. Password Anda salah!"
    QString refusal() const { return "Anda tidak berhak mengakses " + subject + ". Password Anda salah!"; }
};

// For the many rows that share the staff gate and differ only in the subject. A row with another
// gate writes out its guard, as "mnuIsiMakAbsen" does.
Guard staffOnly(const QString& subject)
{
    return {access::passStaffGate, subject};
}

// The tables fill this by position, and the first three fields have the same type, so two swapped
// texts would still compile. `name` becomes the action's object name, while `window` is the key
// given to openWindow().
struct MenuItem {
    QString name;
    QString caption;
    QString window;
    Guard guard;
};

/// Adds items to the menu bar or to one menu.
class Menu {
public:
    // Does not own the widget. A copy refers to the same menu, so submenu() can return one by
    // value.
    Menu(frame::MDIForm1& mainWindow, QWidget* menu) : m_mainWindow(mainWindow), m_menu(menu) {}

    Menu submenu(const QString& caption) const
    {
        // The parent deletes the new menu along with itself. Entries appear in the order in which
        // they are added.
        auto* menu = new QMenu(caption, m_menu);
        m_menu->addAction(menu->menuAction());
        return {m_mainWindow, menu};
    }

    // `m_menu` may be the bar or a menu, so it is held as a QWidget, which has no addSeparator().
    void separator() const { m_menu->addAction(QString())->setSeparator(true); }

    QAction* command(const QString& name, const QString& caption, const Action& action) const
    {
        QAction* item = m_menu->addAction(caption);
        item->setObjectName(name);
        // The item is sender and context at once, so the connection ends with it and the captured
        // pointer cannot be left dangling. setChecked() does not emit triggered(), so the handler
        // does not set itself off again.
        QObject::connect(item, &QAction::triggered, item, [item, action] {
            item->setChecked(item->isCheckable()); // A check mark is decoration: choosing the item leaves it on.
            runAction(nullptr, action);
        });
        return item;
    }

    void items(const std::vector<MenuItem>& items) const
    {
        for (const MenuItem& item : items)
            add(item);
    }

    void checkedItems(const std::vector<MenuItem>& items) const
    {
        for (const MenuItem& item : items)
            check(add(item));
    }

    // Static and public, so that an item made directly with command() can be marked as well.
    static void check(QAction* item)
    {
        item->setCheckable(true);
        item->setChecked(true);
    }

private:
    QAction* add(const MenuItem& item) const
    {
        // The row is captured by value because the tables are temporaries, gone once the menus are
        // built. The gate is asked again each time the item is chosen.
        return command(item.name, item.caption, [&mainWindow = m_mainWindow, item] {
            if (item.guard.pass && !item.guard.pass(mainWindow.context().db))
                return showError(item.guard.refusal(), "ERROR");
            mainWindow.openWindow(item.window);
        });
    }

    frame::MDIForm1& m_mainWindow;
    QWidget* m_menu;
};

void administration(const Menu& menu, const Action& exit)
{
    menu.submenu("&Data Sekolah")
        .checkedItems({
            {"mnuSekolah", "Isi PIN Sekolah", "FrmSekolah"},
            {"mnuIsiMakAbsen",
             "Isi Ketentuan Absensi",
             "frmIsiMaxAbsen",
             {access::passAdministratorGate, "data Absen"}},
        });
    menu.submenu("Data &Guru dan Pegawai")
        .checkedItems({
            {"mnuguru", "Isi Data Guru dan Pegawai", "frmGuru"},
            {"mnuRule", "Pengaturan Tugas Guru/TU", "frmSetRule"},
        });
    menu.submenu("Data Mata &Pelajaran")
        .checkedItems({
            {"mnuKompetensi", "Daftar Nama Mata Pelajaran", "FrmKompetensi"},
            {"mnuSoal", "Rencana Pembelajaran dan Penilaian", "frmTesPengujian"},
        });
    // Several rows open the same window: two lead to frmInduk1 and three to frminduk2. Only the
    // window's name is passed on, so the window is not told which item was chosen.
    menu.submenu("Data &Siswa")
        .checkedItems({
            {"mnupribadi", "Data Pribadi Siswa", "frmInduk1", staffOnly("data pribadi siswa")},
            {"mnualamat", "Data Alamat Siswa", "frmInduk1", staffOnly("data siswa")},
            {"mnukesehatan", "Kesehatan dan Riwayat Pendidikan", "frminduk2", staffOnly("data kesehatan siswa")},
            {"mnubea", "Bea Siswa, Hobby dan  Prestasi", "frminduk2", staffOnly("data bea siswa")},
            {"mnuAkumni", "Data Alumni", "frminduk2", staffOnly("data siswa")},
            {"mnuSiswaBaru", "Pengkodean Siswa Pindahan (Baru)", "frmSiswaBaru",
             staffOnly("Kodefikasi Data Siswa Baru")},
        });
    menu.submenu("Data &Orang Tua/Wali")
        .checkedItems({
            {"mnuProfesi", "Set Up Katagori Profesi Pekerjaan", "frmProfesi"},
            {"mnuPenghasilan", "Set Up Katagori Tingkat Penghasilan", "frmPenghasilan"},
            {"mnuOrangtua", "Data Orangtua Kandung", "frmAyah", staffOnly("data Orangtua/Wali Siswa")},
        });
    menu.items({{"mnuKelas", "&Kodefikasi Data Siswa", "frmSetKelas", staffOnly("Kodefikasi Data siswa")}});
    menu.separator();
    menu.items({
        {"mnuModul1", "Modul 1", "frmModul1"},
        {"mnuModul2", "Modul 2", "frmModul2"},
        {"mnuModul3", "Modul 3", "frmModul3"},
        {"mnuModul4", "Modul 4", "frmModul4"},
    });
    menu.separator();
    // The action comes from the caller of buildMenus(), because leaving also concerns state
    // outside the menus.
    menu.command("mnuexit", "E&xit", exit);
}

void assessment(const Menu& menu)
{
    menu.submenu("&Pemahaman Konsep dan Penerapan")
        .checkedItems({
            {"mnuganda", "Pilihan &Ganda", "frmPilGanda"},
            {"mnuTesUraian", "Uraian", "frmUraianScan"},
            {"mnuTesPengamatan", "Lisan (Non Paper and Pencil Test)", "frmPengamatan"},
        });
    menu.submenu("P&raktik")
        .checkedItems({
            {"mnuPsikoScan", "Praktik Model Berjenjang", "frmPsikoScan"},
            {"mnuPsikoChek", "Praktik Model Check List", "frmPsikoCheckList"},
        });
    menu.items({
        {"mnuafektif", "&Sikap dan Minat", "frmAfektif"},
        {"mnuTransferNilai", "&Transfer Nilai per Indikator", "FrmTransferNilaiGlon"},
        {"mnuEdit", "&Edit  Nilai", "frmEditNilai"},
        {"mnuisiabsen", "&Isi Kehadiran Siswa", "frmAbsen"},
        {"mnuperilaku", "&Catatan Perilaku Siswa", "frmPerilaku"},
        {"mnuKepribadian", "&Menilai Kepribadian Siswa", "frmPribadi", staffOnly("data kepribadian siswa")},
    });
}

void reports(const Menu& menu)
{
    menu.submenu("Hasil Belajar &Klasikal")
        .checkedItems({
            {"mnuklstes", "per Tagihan (Tes)", "frmCetakTes"},
            {"mnuklsmp", "per Mata Ajaran", "FrmCetakTesMP1"},
            {"mnulegger", "Legger Nilai Kelas", "frmLegger"},
        });
    // Kept in a variable because it takes both a plain item and a submenu of its own.
    const Menu individual = menu.submenu("Hasil Belajar &Individual");
    individual.items({{"mnuporto", "Port Folio", "frmFortoFolio"}});
    individual.submenu("Rapor").checkedItems({
        {"mnuSampul", "Sampul Rapor", "frmSampul"},
        {"mnuRapor", "Nilai Rapor", "frmRaporBaru"},
    });
    menu.items({{"mnuCetDataSiswa", "Buku Induk &Siswa", "frmCetakBukuINduk"}});

    const Menu alumni = menu.submenu("Data &Alumni");
    alumni.checkedItems({
        {"mnuAlumni", "Buku Induk Alumni", "frmBukuIndukAlumni"},
        {"mnuKatagoriAlumni", "Data Alumni per Katagori", "frmKatagoriAlumni"},
    });
    // This item shows a message instead of a window, so it cannot be a table row. It is marked by
    // hand to match its neighbours.
    Menu::check(alumni.command("mnuRaporAlumni", "Cetak Nilai Rapor Alumni", [] {
        showInformation("Untuk saat ini belum ada data Rapor Alumni yang dapat dicetak. Kecuali Anda telah pernah "
                        "menggunakan VKQ pada tahun pelajaran sebelumnya.",
                        "Cetak Rapor Alumni");
    }));

    menu.items({
        {"mnuCetDataOT", "Data &Orangtua/Wali", "frmBukuIndukOrtu"},
        {"mnu8355", "&8355", "frm8355"},
        {"mnuabsen", "&Daftar Siswa per Kelas", "frmCetakKelas"},
        {"mnuDaftarGuru", "Daftar &Guru dan Pegawai", "frmCetakGuru"},
        {"mnuPenjurusan", "&Laporan Seleksi Penjurusan", "frmPenjurusan", staffOnly("data penjurusan siswa")},
        {"mnuCetakAbsensi", "&Laporan Absensi Siswa", "frmCetakAbsensi"},
        {"mnuCatatanPerilaku", "&Laporan Perilaku Siswa", "frmCetakPerilaku"},
    });
}

void utilities(const Menu& menu)
{
    menu.items({{"mnuAdmin", "Set-Up &Administrator (Admin)", "frmAdmin"}});
    // Not opened by name through the main window: the set-up window is a temporary that lives
    // until showModal() returns.
    menu.command("mnuDatabase", "&Set Database ", [] { frame::frmDBSetup().showModal(); });
    menu.items({
        {"mnuManager", "&Program Manager", "MyManager"},
        {"mnuBersihOrtu", "Membersihkan &Data Orangtua/Wali", "frmClearOrtu"},
        {"mnuKosongkan", "&Menghapus Nilai Tanpa Nama", "frmKosongkan"},
        {"mnusecurity", "Security &Number", "frmSecurity"},
        {"mnucetpassw", "&Cetak Password", "frmCetPass"},
    });
}

} // namespace

void buildMenus(frame::MDIForm1& mainWindow, const Action& exit)
{
    // This Menu and its submenus are gone when the function returns; the Qt widgets and the
    // actions' captured copies remain.
    const Menu bar(mainWindow, mainWindow.menuBar());
    administration(bar.submenu("&Administrasi"), exit);
    assessment(bar.submenu("&Proses Penilaian"));
    reports(bar.submenu("&Laporan dan Pencetakan"));
    utilities(bar.submenu("&Utility"));
    // Sits on the bar itself with no menu below it. `mainWindow` is already a reference, so the
    // capture refers to the window and stays valid after this function returns.
    bar.command("mnuAbout", "Ab&out Us", [&] { mainWindow.showDialog(std::make_unique<frame::frmAbout>()); });
}

} // namespace sorandi::app
