#include "frame/database/backup.h"

#include "domain/dates.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/disks.h"
#include "platform/files.h"

#include <QFileInfo>
#include <QSaveFile>

namespace sorandi::frame {
namespace {

/// What is no plain file, at either end, is refused before it is opened in a way that could wait: a pipe waits for a
/// writer, a device may never end, and a copy put in a device's place would take the device's name.
void copyBytes(const QString& from, const QString& to)
{
    const auto failure = [](const QString& name, const QString& reason, int number = QFileDevice::OpenError) {
        return Failure(name + ": " + reason, number);
    };
    QFile source;
    if (QString why; !openPlainFile(from, source, &why))
        throw failure(from, why);
    if (const QString why = notAPlainFile(to); !why.isEmpty())
        throw failure(to, why);
    QSaveFile copy(to);
    if (!copy.open(QIODevice::WriteOnly))
        throw failure(to, copy.errorString(), copy.error());

    constexpr qint64 chunkSize = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(chunkSize);
        if (chunk.isEmpty())
            throw failure(from, source.errorString(), source.error());
        if (copy.write(chunk) != chunk.size())
            throw failure(to, copy.errorString(), copy.error());
    }
    if (!copy.commit())
        throw failure(to, copy.errorString(), copy.error());
}

/// Opening also rolls back what a crash left half written. No value for a file that is not ours to read.
std::optional<Database> openIfPossible(const QString& path, const QString& password)
{
    try {
        return Database::open(path, password);
    } catch (const DatabaseFailure& failure) {
        if (failure.isBusy())
            throw; // Another computer is writing: a copy made now would be torn.
        return std::nullopt;
    }
}

} // namespace

bool isNetworkPath(const QString& path)
{
    return path.startsWith("\\\\") || path.startsWith("//");
}

bool FileBelumAda(const QString& path)
{
    return !QFileInfo::exists(path);
}

QString proposedBackup(const QString& FileDatabase)
{
    const QString base = AmbilFolder(FileDatabase) + "/backup_" + namePart(AmbilNamaFile(FileDatabase)) + "_" +
                         formatDate(today(), "yyyymmdd");
    for (const char* ending : {".mdb", "_1.mdb", "_2.mdb", "_3.mdb", "_4.mdb", "_5.mdb"})
        if (FileBelumAda(base + ending))
            return base + ending;
    return {};
}

void copyDatabase(const QString& FileDatabase, const QString& password, const QString& target)
{
    requireWithinReach(target);
    std::optional<Database> db = openIfPossible(FileDatabase, password);
    if (!db)
        return copyBytes(FileDatabase, target);
    db->snapshot([&] {
        db->tables(); // The first read takes the lock that keeps writers out.
        copyBytes(FileDatabase, target);
    });
}

} // namespace sorandi::frame
