#pragma once

#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

namespace sorandi {

/// Everything before the last "/" or "\" of a path. A path with neither is a Failure.
QString AmbilFolder(const QString& path);

/// Everything after the last "/" or "\" of a path.
QString namePart(const QString& path);

/// The name part up to its first "."; the whole path when the name has no dot or begins with one.
QString AmbilNamaFile(const QString& path);

/// Why what the path leads to, its links followed, is no plain file: "not a file but a named pipe", or a folder, a
/// device, a socket. Empty for a plain file and for a path that leads to nothing.
QString notAPlainFile(const QString& path);

/// Opens the plain file at the path to read. What is no plain file is refused without being waited for or read, also
/// one that took the file's name a moment ago: opening a pipe to read waits for a writer, and a device may never end.
/// The opened file keeps no name of its own. False when it cannot be opened so; `why`, when given, then says why.
bool openPlainFile(const QString& path, QFile& file, QString* why = nullptr);

/// The file of that name in the folder, whatever its letter case. A name that holds "/" or "\" finds nothing:
/// names are made from keys that users type, and must not lead out of the folder.
std::optional<QString> findFile(const QString& folder, const QString& name);

/// The picture `Gambar/<name>.jpg` beside the database; `name` is a logo's name, a NIS or a NIP.
std::optional<QString> findPicture(const QString& FolderDatabase, const QString& name);

/// The pictures beside the database as one reading of their folder finds them, for a run that looks up many: each
/// is then found as `findPicture` finds it, without reading the folder again.
class PictureListing {
public:
    explicit PictureListing(const QString& FolderDatabase);
    std::optional<QString> find(const QString& name) const;

private:
    QString m_folder;
    QSet<QString> m_exact;
    QHash<QString, QString> m_anyCase; ///< By the name in small letters, the first in the folder's order.
};

} // namespace sorandi
