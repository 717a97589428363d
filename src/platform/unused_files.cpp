#include "platform/unused_files.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <sqlite3.h>

#include <memory>

namespace sorandi {

bool removeUnusedDatabaseFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.constData(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle(opened, &sqlite3_close);
    sqlite3_file* file = nullptr;
    if (result != SQLITE_OK ||
        sqlite3_file_control(opened, "main", SQLITE_FCNTL_FILE_POINTER, static_cast<void*>(&file)) != SQLITE_OK ||
        !file || !file->pMethods)
        return false;
    // The locks of the engine itself, taken as a writer takes them, and without its busy handler, which is what waits.
    const auto unlock = qScopeGuard([file] { file->pMethods->xUnlock(file, SQLITE_LOCK_NONE); });
    for (const int level : {SQLITE_LOCK_SHARED, SQLITE_LOCK_RESERVED, SQLITE_LOCK_EXCLUSIVE})
        if (file->pMethods->xLock(file, level) != SQLITE_OK)
            return false;
    QFile::remove(path + "-journal");
    return QFile::remove(path);
}

} // namespace sorandi
