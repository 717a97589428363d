#include "platform/files.h"

#include "platform/failure.h"

#include <QDir>
#include <QFileInfo>

namespace sorandi {
namespace {

qsizetype lastSeparator(const QString& path)
{
    return std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
}

std::optional<QString> findEntry(const QString& folder, const QString& name, QDir::Filter kind)
{
    if (lastSeparator(name) >= 0)
        return std::nullopt;
    const QDir directory(folder + "/");
    if (const QFileInfo exact(directory.path() + "/" + name); kind == QDir::Dirs ? exact.isDir() : exact.isFile())
        return exact.filePath();
    for (const QString& entry : directory.entryList(kind | QDir::NoDotAndDotDot, QDir::Name))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return directory.filePath(entry);
    return std::nullopt;
}

} // namespace

QString AmbilFolder(const QString& path)
{
    const qsizetype separator = lastSeparator(path);
    if (separator < 0)
        throw Failure("Nama file harus disertai foldernya: " + path);
    return path.left(separator);
}

QString namePart(const QString& path)
{
    return path.mid(lastSeparator(path) + 1);
}

QString AmbilNamaFile(const QString& path)
{
    const QString name = namePart(path);
    const qsizetype dot = name.indexOf('.');
    return dot > 0 ? name.left(dot) : path;
}

std::optional<QString> findFile(const QString& folder, const QString& name)
{
    return findEntry(folder, name, QDir::Files);
}

std::optional<QString> findPicture(const QString& FolderDatabase, const QString& name)
{
    const auto pictures = findEntry(FolderDatabase, "Gambar", QDir::Dirs);
    return pictures ? findFile(*pictures, name.trimmed() + ".jpg") : std::nullopt;
}

PictureListing::PictureListing(const QString& FolderDatabase)
{
    const auto pictures = findEntry(FolderDatabase, "Gambar", QDir::Dirs);
    if (!pictures)
        return;
    const QDir directory(*pictures + "/");
    m_folder = directory.path();
    for (const QString& entry : directory.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        m_exact.insert(entry);
        // The first in the folder's order, as the search of findEntry takes it.
        if (const QString folded = entry.toCaseFolded(); !m_anyCase.contains(folded))
            m_anyCase.insert(folded, entry);
    }
}

std::optional<QString> PictureListing::find(const QString& name) const
{
    const QString file = name.trimmed() + ".jpg";
    if (m_folder.isEmpty() || lastSeparator(file) >= 0)
        return std::nullopt;
    if (m_exact.contains(file))
        return m_folder + "/" + file;
    if (const auto found = m_anyCase.find(file.toCaseFolded()); found != m_anyCase.end())
        return m_folder + "/" + *found;
    return std::nullopt;
}

} // namespace sorandi
