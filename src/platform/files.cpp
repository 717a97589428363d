/*
 * Takes paths apart, finds files and pictures whatever their letter case, and opens a file for
 * reading only if it is a regular one. Single lookups go through findEntry, which reads the folder
 * when the exact spelling fails. PictureListing reads the folder once, in its constructor, and
 * answers from two indexes with the same preferences, so a change to either search has to be made
 * in both.
 */
#include "platform/files.h"

#include "platform/failure.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sorandi {
namespace {

qsizetype lastSeparator(const QString& path)
{
    return std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
}

std::optional<QString> findEntry(const QString& folder, const QString& name, QDir::Filter kind)
{
    // A separator at position 0 counts too; only -1 means that there is none.
    if (lastSeparator(name) >= 0)
        return std::nullopt;
    // The added slash makes an empty folder mean the root; QDir would take an empty path for the
    // current directory. AmbilFolder gives such an empty folder for "/x.db".
    const QDir directory(folder + "/");
    // The exact spelling wins over names that differ only in case, and finding it spares reading
    // the folder.
    if (const QFileInfo exact(directory.path() + "/" + name); kind == QDir::Dirs ? exact.isDir() : exact.isFile())
        return exact.filePath();
    for (const QString& entry : directory.entryList(kind | QDir::NoDotAndDotDot, QDir::Name))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return directory.filePath(entry);
    return std::nullopt;
}

QString notAPlainFile(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    const char* kind = S_ISDIR(mode)    ? "a folder"
                       : S_ISFIFO(mode) ? "a named pipe"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "a special file";
    return QString("not a file but ") + kind;
}

} // namespace

QString notAPlainFile(const QString& path)
{
    struct stat status {};
    // When stat fails the answer is empty as well, so a missing path goes on to open, whose error
    // then tells the reason.
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? notAPlainFile(status.st_mode) : QString();
}

bool openPlainFile(const QString& path, QFile& file, QString* why)
{
    const auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    // Reads errno when called, so it must follow the failed system call directly, before another
    // call can change errno.
    const auto systemError = [] { return QString::fromLocal8Bit(std::strerror(errno)); };
    // Looked at first, so that a device is not even opened, and then once more on what was opened.
    if (const QString refusal = notAPlainFile(path); !refusal.isEmpty())
        return refuse(refusal);
    // O_NONBLOCK keeps this from waiting for a writer if a pipe has taken the name since the first
    // look; O_CLOEXEC keeps the descriptor out of programs started later.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return refuse(systemError());
    struct stat status {};
    // fstat asks about the descriptor and not the name, so a file put in its place meanwhile
    // cannot change the answer.
    QString refusal = fstat(descriptor, &status) == 0 ? notAPlainFile(status.st_mode) : systemError();
    // A plain file pays the flag no heed, but a file system on the network may.
    if (refusal.isEmpty() && fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0)
        refusal = systemError();
    // Once this succeeds the QFile owns the descriptor and closes it; the refusals below it close
    // it by hand.
    if (refusal.isEmpty() && file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(descriptor);
    // The refusal is still empty here only when QFile itself could not open the descriptor.
    return refuse(refusal.isEmpty() ? file.errorString() : refusal);
}

QString AmbilFolder(const QString& path)
{
    const qsizetype separator = lastSeparator(path);
    if (separator < 0)
        throw Failure("Nama file harus disertai foldernya: " + path);
    return path.left(separator);
}

QString namePart(const QString& path)
{
    // Without a separator this is mid(-1 + 1), the whole path.
    return path.mid(lastSeparator(path) + 1);
}

QString AmbilNamaFile(const QString& path)
{
    const QString name = namePart(path);
    const qsizetype dot = name.indexOf('.');
    // "/data/siswa.lama.db" gives "siswa", but "/data/siswa" comes back with its folder.
    return dot > 0 ? name.left(dot) : path;
}

std::optional<QString> findFile(const QString& folder, const QString& name)
{
    return findEntry(folder, name, QDir::Files);
}

std::optional<QString> findPicture(const QString& FolderDatabase, const QString& name)
{
    const auto pictures = findEntry(FolderDatabase, "Gambar", QDir::Dirs);
    // Blanks around a typed key are dropped: " 123 " looks for "123.jpg".
    return pictures ? findFile(*pictures, name.trimmed() + ".jpg") : std::nullopt;
}

PictureListing::PictureListing(const QString& FolderDatabase)
{
    const auto pictures = findEntry(FolderDatabase, "Gambar", QDir::Dirs);
    // m_folder stays empty, by which find knows that there are no pictures.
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
    // The disk is not asked again, so pictures added or deleted after the constructor ran go
    // unnoticed.
    if (m_exact.contains(file))
        return m_folder + "/" + file;
    if (const auto found = m_anyCase.find(file.toCaseFolded()); found != m_anyCase.end())
        return m_folder + "/" + *found;
    return std::nullopt;
}

} // namespace sorandi
