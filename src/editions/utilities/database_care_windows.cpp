/*
 * Puts the tools of database care on screen, together with a small menu that leads to the register
 * windows. The cleaning window starts its work by itself once it is opened, while the repair and
 * completion windows wait for a button. The work is done by the functions of database_care, on the
 * program's open connection or on files the user picks. A failure thrown there skips the success
 * message that would follow.
 */
#include "editions/utilities/database_care_windows.h"

#include "editions/utilities/database_care.h"
#include "platform/settings.h"
#include "widgets/wait_cursor.h"

#include <QDir>
#include <QScopeGuard>
#include <QTimer>

namespace sorandi::editions {
namespace {

/// The register windows that frmPanggil offers, by the entries of its lists.
const std::pair<const char*, const char*> registerWindows[] = {
    {"Data Pribadi Siswa", "frmInduk1"},
    {"Data Alamat Siswa", "frmInduk1"},
    {"Data Kesehatan dan Riwayat Pendidikan", "frminduk2"},
    {"Data Bea Siswa, Hobi dan Prestasi", "frminduk2"},
    {"Seluruh Siswa", "frmSetKelas"},
    {"Siswa Baru", "frmSiswaBaru"},
    {"Data Orangtua/Wali", "frmAyah"},
    {"Data Alumni", "frminduk2"},
};

} // namespace

frmCleaningDB::frmCleaningDB(Context& context) : ChildWindow(context, "Cleaning Database")
{
    setBody(Column{
        Group{"Cleaning Database",
              Column{new Label(this, {}, "Tunggu sampai button progress bar penuh, lalu klik Close"), ProgressBar1}},
        ButtonBar{Command1},
    });
    // Stays off until cleanDB() ends, since its scope guard turns the button on.
    Command1->setEnabled(false);
    onClick(Command1, [this] { close(); });
}

// Returns at once and leaves the cleaning to the event loop. The window is the timer's context, so
// if it is destroyed before the timer fires, nothing runs.
void frmCleaningDB::opened()
{
    // Once the window is on screen, so that the user sees what is being waited for.
    QTimer::singleShot(1, this, [this] { runAction(this, [this] { cleanDB(); }); });
}

void frmCleaningDB::cleanDB()
{
    // The first call gets false and goes on, a later one gets true and leaves. The flag is set
    // before the work, so a failed run is not repeated in this window either.
    if (std::exchange(m_ran, true))
        return;
    ProgressBar1->showBusy();
    // A failure leaves the window closable, with nothing of the run stored.
    const auto closable = qScopeGuard([this] {
        // Runs on a normal end and on an exception alike, so a full bar means that the run is
        // over, not that it succeeded.
        ProgressBar1->showProgress(1, 1);
        Command1->setEnabled(true);
        focusOn(Command1);
    });
    cleanDatabase(db());
}

void frmCleaningDB::IsiTabelSiswa(const QString& table)
{
    // Without `editions::` the name would find this method itself, which takes no database.
    editions::IsiTabelSiswa(db(), table);
}

frmReparasi::frmReparasi(Context& context) : ChildWindow(context, "Database  Maintenance")
{
    setBody(Column{
        Group{"Kompak dan Reparasi", Column{OptKompak, OptReparasi}},
        ButtonBar{cmdProses, cmdKeluar},
    });
    onClick(cmdProses, [this] { process(); });
    onClick(cmdKeluar, [this] { close(); });
}

void frmReparasi::process()
{
    const bool compacting = OptKompak->isChecked();
    // With neither option chosen the button does nothing, and no file is asked for.
    if (!compacting && !OptReparasi->isChecked())
        return;
    const QString proposal = QDir(FolderDatabase()).filePath("penilaian.mdb");
    // A bare name, as a dialog may return, lies in the database's folder.
    const auto inFolder = [this](const std::optional<QString>& chosen) {
        // With the folder "D:/data", "a.mdb" becomes "D:/data/a.mdb", while a full path stays as
        // it is. A cancelled dialog stays without a value, which ends process() in silence.
        return chosen ? std::optional(QDir(FolderDatabase()).absoluteFilePath(*chosen)) : std::nullopt;
    };
    const auto file = inFolder(askFile({"Pilih File Untuk " + QString(compacting ? "Pemeliharaan" : "Perbaikan"), proposal,
                               "Access (*.mdb)", "mdb"}));
    if (!file)
        return;
    if (compacting) {
        // The proposed name differs from the one proposed for the source, because
        // compactDatabase() refuses a target that exists.
        const auto target = inFolder(askFile({"Nama file yang akan di-maintain",
                                              QDir(FolderDatabase()).filePath("penilaian2004VKQ.mdb"), "Access (*.mdb)",
                                              "mdb"}));
        if (!target)
            return;
        {
            // The inner block ends the wait cursor before the message opens.
            const WaitCursor waiting;
            compactDatabase(*file, PasswordDatabase(), *target);
        }
        return showMessage("Database " + *file + " dikompakkan ke " + *target);
    }
    {
        const WaitCursor waiting;
        // The open connection goes along because the chosen file may be the program's own, which
        // is then rebuilt through it.
        repairDatabase(*file, PasswordDatabase(), db());
    }
    showMessage("Reparasi file " + *file + " Berjalan " + "sukses");
}

frmLengkapi::frmLengkapi(Context& context) : ChildWindow(context, "Melengkapi fasilitas Database")
{
    setBody(Column{
        Group{"Melengkapi fasilitas Database",
              new Label(this, {},
                        "Beberapa fasilitas database akan ditambahkan ke dalam database sekolah. Klik tombol Eksekusi "
                        "di bawah ini.",
                        Label::Style::Paragraph)},
        ButtonBar{cmdIsi, cmdExit},
    });
    onClick(cmdIsi, [this] { complete(); });
    onClick(cmdExit, [this] { close(); });
}

void frmLengkapi::complete()
{
    // With no row in `dataortu` nothing was completed, so the window stays open without a message.
    if (!completeParentRecords(db()))
        return;
    showInformation("Kelengkapan fasilitas telah ditambahkan....! Keluarlah dari program ini. Anda siap bekerja dengan "
                    "data baru dan fasilitas yang lebih lengkap!");
    focusOn(cmdExit);
}

// The entries must match those of registerWindows letter for letter, or choose() finds no window
// for them.
frmPanggil::frmPanggil(Context& context)
    : ChildWindow(context, "Database yang akan diakses"),
      cmbDataSiswa(new Picker(this, "cmbDataSiswa",
                              {"Data Pribadi Siswa", "Data Alamat Siswa", "Data Kesehatan dan Riwayat Pendidikan",
                               "Data Bea Siswa, Hobi dan Prestasi"})),
      cmbKodefikasi(new Picker(this, "cmbKodefikasi", {"Seluruh Siswa", "Siswa Baru"})),
      cmbStakeHolder(new Picker(this, "cmbStakeHolder", {"Data Orangtua/Wali", "Data Alumni"}))
{
    setBody(Column{Group{"ADMIN, Silahkan Pilih Database mana yang ingin Anda akses",
                         Form{{"Data Siswa", cmbDataSiswa},
                              {"Kodefikasi Siswa", cmbKodefikasi},
                              {"Data Stake Holder", cmbStakeHolder}}}});
    // One handler serves the three lists; `list` is captured by value, because the loop variable
    // is gone when Enter is pressed.
    for (Picker* list : {cmbDataSiswa, cmbKodefikasi, cmbStakeHolder})
        onEnter(list, [this, list] { choose(list); });
}

void frmPanggil::choose(Picker* list)
{
    // Each list opens only its own entries.
    const QStringList own = list->items();
    // Entries and text are copied before close(), so nothing below reads the picker of a closed
    // window.
    const QString entry = list->text();
    close();
    // A typed text that is no entry of this list only closes the window. "Data Alumni" typed under
    // "Data Siswa" opens nothing, although registerWindows knows it.
    if (!own.contains(entry))
        return;
    // The first match ends the search. Several entries may share a window: "Data Pribadi Siswa"
    // and "Data Alamat Siswa" both open frmInduk1.
    for (const auto& [item, window] : registerWindows)
        if (entry == item)
            return context().openWindow(window);
}

} // namespace sorandi::editions
