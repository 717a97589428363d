#pragma once

#include <QDirIterator>

// The files below a folder as texts of the form "sub/name=contents".

namespace sorandi::test {

inline void writeTree(const QString& folder, const QStringList& files)
{
    for (const QString& entry : files) {
        QFile file(folder + '/' + entry.section('=', 0, 0));
        QDir().mkpath(QFileInfo(file).path());
        file.open(QIODevice::WriteOnly);
        file.write(entry.section('=', 1).toUtf8());
    }
}

/// Sorted, and with the hidden files.
inline QStringList readTree(const QString& folder)
{
    QStringList files;
    for (QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); walk.hasNext();) {
        QFile file(walk.next());
        file.open(QIODevice::ReadOnly);
        files << QDir(folder).relativeFilePath(file.fileName()) + '=' + file.readAll();
    }
    files.sort();
    return files;
}

} // namespace sorandi::test
