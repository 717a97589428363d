#include "frame/database/setup_window.h"

#include "frame/database/backup.h"
#include "frame/database/backup_window.h"
#include "platform/disks.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "schema/schema.h"

#include <QDir>
#include <QStandardPaths>

namespace sorandi::frame {
namespace {

void insistOnDatabase()
{
    showWarning("Aplikasi Harus memakai database Access", "DB Kosong");
}

QString proposedPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Sorandi/penilaian.mdb";
}

/// The stored path must name the same file wherever the program is started from.
QString fullPath(const QString& typed)
{
    return isNetworkPath(typed) ? typed : QFileInfo(typed).absoluteFilePath();
}

void createDatabase(const QString& path)
{
    requireWithinReach(path);
    // A share that is not there must not be replaced by a local folder of its name.
    const QString folder = AmbilFolder(path) + "/";
    if (isNetworkPath(path) ? !QFileInfo(folder).isDir() : !QDir().mkpath(folder))
        throw Failure("Folder " + folder + " tidak ada dan tidak dapat dibuat.");
    createSchoolDatabase(path, PasswordDatabase());
}

} // namespace

frmDBSetup::frmDBSetup()
    : Dialog("frmDBSetup", "Pilih File Access sebagai database yang akan dipakai"), m_FileDatabase(storedDatabasePath())
{
    setBody(Column{Form{{"File Database", txtFileDB, cmdBrose}}, Buttons{OKButton, CancelButton}});
    setKeyButtons(OKButton, CancelButton);
    txtFileDB->setText(m_FileDatabase.isEmpty() ? proposedPath() : m_FileDatabase);

    onClick(cmdBrose, [this] { browse(); });
    onClick(OKButton, [this] { choose(); });
    onClick(CancelButton, [this] { m_FileDatabase.isEmpty() ? insistOnDatabase() : reject(); });
}

void frmDBSetup::browse()
{
    if (const auto path = askFile({"File Access", txtFileDB->text(), "Access (*.mdb)", "mdb"}))
        txtFileDB->setText(*path);
}

void frmDBSetup::choose()
{
    if (txtFileDB->text().isEmpty())
        return insistOnDatabase();
    const QString path = fullPath(txtFileDB->text());
    if (FileBelumAda(path)) {
        if (!confirm("File database belum ada. Buat database baru?"))
            return;
        createDatabase(path);
    }
    storeDatabasePath(path);
    accept();
    if (!m_FileDatabase.isEmpty())
        backupDB(path);
}

} // namespace sorandi::frame
