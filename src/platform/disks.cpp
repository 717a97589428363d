/*
 * Lists the mounted volumes, tests whether paths are within reach and moves files to the trash.
 * While a DiskSandbox exists, the shared pointer to it turns all of this towards its own folder
 * and volumes. Sandboxes nest: each restores the one before it, so they must end in reverse order.
 */
#include "platform/disks.h"

#include "platform/failure.h"

#include <QDir>
#include <QStorageInfo>

#include <filesystem>
#include <utility>

namespace sorandi {
namespace {

DiskSandbox* sandbox = nullptr;

bool holdsUserFiles(const QStorageInfo& storage)
{
    static const QByteArrayList systemTypes = {"devtmpfs", "efivarfs", "overlay", "ramfs", "squashfs", "tmpfs"};
    // The root counts whatever its type, even an overlay; elsewhere a mount point that is a single
    // file is left out.
    return storage.isRoot() ||
           (!systemTypes.contains(storage.fileSystemType()) && QFileInfo(storage.rootPath()).isDir());
}

/// The kernel marks the whole disk, whose folder holds those of its partitions.
bool isRemovable(const QString& device)
{
    const QString name = QFileInfo(QFileInfo(device).canonicalFilePath()).fileName();
    return std::ranges::any_of(std::array{"/removable", "/../removable"}, [&](const char* place) {
        // For a partition such as sdb1 the first place does not exist, and the second leads
        // through the link's target to sdb.
        QFile mark("/sys/class/block/" + name + place);
        return mark.open(QIODevice::ReadOnly) && mark.readAll().startsWith('1');
    });
}

bool moveToSandboxTrash(const QFileInfo& file)
{
    const QDir trash(sandbox->trash());
    // The parent folder is checked, not the file, since renaming a link moves the link and not its
    // target.
    if (!isReachable(file.absolutePath()) || !trash.mkpath("."))
        return false;
    QString name = file.fileName();
    // A second "a.txt" becomes "a.txt~", a third "a.txt~~".
    while (trash.exists(name))
        name += '~';
    return QDir().rename(file.absoluteFilePath(), trash.filePath(name));
}

} // namespace

std::vector<Volume> mountedVolumes()
{
    if (sandbox)
        return sandbox->volumes;
    std::vector<Volume> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        const QString device = QFile::decodeName(storage.device());
        if (holdsUserFiles(storage))
            volumes.push_back({storage.rootPath(), storage.name(), device, isRemovable(device)});
    }
    std::ranges::sort(volumes, {}, &Volume::root);
    return volumes;
}

bool isReachable(const QString& path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    return !real.isEmpty() && (!sandbox || liesIn(real, sandbox->folder()));
}

void requireWithinReach(const QString& path)
{
    if (!sandbox)
        return;
    std::error_code unresolved;
    // Unlike isReachable(), this accepts a path that does not exist yet. If resolving fails the
    // result is empty, which lies in no folder, so it throws.
    const auto real = std::filesystem::weakly_canonical(QFileInfo(path).filesystemAbsoluteFilePath(), unresolved);
    if (!liesIn(QFileInfo(real).filePath(), sandbox->folder()))
        throw Failure(path + " berada di luar folder " + sandbox->folder());
}

bool liesIn(const QString& path, const QString& folder)
{
    // The added slash keeps "/data/ab" out of "/data/a". Only text is compared, so callers resolve
    // links first.
    return path == folder || path.startsWith(folder.endsWith('/') ? folder : folder + '/');
}

bool moveToTrash(const QString& path)
{
    return sandbox ? moveToSandboxTrash(QFileInfo(path)) : QFile::moveToTrash(path);
}

DiskSandbox::DiskSandbox(const QString& folder) : m_folder(QFileInfo(folder).canonicalFilePath())
{
    if (m_folder.isEmpty())
        throw Failure("there is no folder " + folder);
    volumes = {{.root = m_folder}};
    m_previous = std::exchange(sandbox, this);
}

DiskSandbox::~DiskSandbox()
{
    sandbox = m_previous;
}

} // namespace sorandi
