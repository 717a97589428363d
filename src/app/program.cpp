#include "app/program.h"

#include "app/menus.h"
#include "app/windows.h"
#include "frame/database/backup.h"
#include "frame/database/backup_window.h"
#include "frame/database/setup_window.h"
#include "frame/database/upgrade.h"
#include "frame/welcome/greeting_windows.h"
#include "frame/welcome/tip_window.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "schema/definitions.h"
#include "schema/schema.h"

#include <QScreen>

#include <future>

namespace sorandi::app {
namespace {

using namespace frame;

/// A step that fails is reported in a plain box, and start-up goes on with the next.
bool attempt(const Action& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        showMessage(QString::fromUtf8(error.what()));
        return false;
    }
}

void sayDatabaseIsNeeded()
{
    showMessage("Anda harus mengeset database yang akan digunakan sebelum bekerja!", "Error");
}

/// Asks for a first database, or offers a backup of the stored one. False when there is still none.
bool BacaSetingDatabase()
{
    const QString FileDatabase = storedDatabasePath();
    if (FileDatabase.isEmpty())
        return frmDBSetup().showModal();
    if (!FileBelumAda(FileDatabase)) {
        Database::prepareKey(FileDatabase, PasswordDatabase());
        attempt([&] { backupDB(FileDatabase); });
    }
    return true;
}

/// The set-up window is otherwise behind the main window, so a file that is gone or unreadable leads to it here.
std::optional<Database> openChosenDatabase()
{
    std::optional<Database> db;
    do {
        const QString FileDatabase = storedDatabasePath();
        if (FileBelumAda(FileDatabase))
            sayDatabaseIsNeeded();
        else
            attempt([&] { db = Database::open(FileDatabase, PasswordDatabase()); });
    } while (!db && frmDBSetup().showModal());
    return db;
}

void upgrade(Database& db)
{
    try {
        TambahKolomNorut(db);
    } catch (const Failure& failure) {
        TampilkanErrorData(failure);
    }
    for (const auto step : {BuatTabelAturanAbsen, NolkanNorut, UrutkanNorutSKBM, SalinKINDkeKASG})
        attempt([&] { step(db); });
}

void bringUpToDate(Database& db, const schema::Tables& tables)
{
    attempt([&] { numberTestsWithoutKD(db); });
    attempt([&] {
        if (needsUpgrade(db))
            upgrade(db);
    });
    attempt([&] { tagSubjects(db); });
    attempt([&] { completeSchoolDatabase(db, tables); });
}

} // namespace

bool Program::start()
{
    // Gathering the definitions of every table takes a few milliseconds, which opening the file hides.
    std::future<schema::Tables> tables = std::async(std::launch::async, schema::allTables);
    attempt([this] {
        if (BacaSetingDatabase())
            m_db = openChosenDatabase();
        else
            sayDatabaseIsNeeded();
    });
    if (!m_db)
        return false;
    bringUpToDate(*m_db, tables.get());
    return attempt([this] { showMainWindow(); });
}

void Program::showMainWindow()
{
    Database& db = m_db.value();
    m_FolderDatabase = AmbilFolder(db.path());
    MDIForm1& mainWindow =
        m_mainWindow.emplace(db, m_FolderDatabase, m_printer.emplace(m_FolderDatabase), allWindows());
    buildMenus(mainWindow, [this, &mainWindow] { m_exitChosen = mainWindow.close(); });
    // The desktop maximises the window a moment later; the tip must find its middle before that.
    mainWindow.resize(mainWindow.screen()->availableSize());
    mainWindow.showMaximized();

    attempt([this] { showTipOfTheDay(m_FolderDatabase); });
    attempt([&] { mainWindow.showDialog(std::make_unique<frmSplash>(mainWindow.context())); });
    attempt([&] { mainWindow.showDialog(std::make_unique<frmKurikulum>()); });
}

void Program::finish()
{
    m_mainWindow.reset();
    m_db.reset();
    if (m_exitChosen)
        attempt([this] { showTipOfTheDay(m_FolderDatabase); });
}

} // namespace sorandi::app
