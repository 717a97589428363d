/*
 * Carries out one copy, move or delete on real files, with the questions, trash and renaming that
 * the job asks for. runFileJob builds a Worker, whose run checks every source before anything
 * changes, then either deletes them or prepares the destination and transfers them one by one,
 * descending into folders. A failure or a cancel travels up as an exception and becomes false at
 * the top. A declined question only returns early, so the job still counts as completed.
 */
#include "frame/manager/file_operations.h"

#include "platform/disks.h"
#include "platform/files.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>

#include <unistd.h>

namespace sorandi::frame {
namespace {

namespace fs = std::filesystem;

/// Ends a job that must not or cannot go on.
struct Stopped {};

// Nothing below runFileJob catches Stopped, so one failed check ends the whole job, however deep
// in a folder it occurs.
void require(bool condition)
{
    if (!condition)
        throw Stopped();
}

fs::path pathOf(const QString& text)
{
    return QFile::encodeName(text).toStdString();
}

QString textOf(const fs::path& path)
{
    return QFile::decodeName(path.c_str());
}

bool isTaken(const fs::path& path)
{
    // The status of the link itself is read, so a dangling link counts as taken too. Following it
    // would report a free name, and a rename would then silently replace the link.
    return fs::exists(fs::symlink_status(path));
}

bool isFolder(const fs::path& path)
{
    // A link to a folder is no folder here, which keeps deleting and copying from descending into
    // what it points to.
    return fs::is_directory(fs::symlink_status(path));
}

/// Whether `outer` is `inner` or a folder above it, by whichever names the two are reached.
bool holds(const fs::path& outer, const fs::path& inner)
{
    std::error_code missing;
    // Climbs from `inner` to the root: for /data/a/b it compares /data/a/b, /data/a, /data and /.
    // The part of `inner` that does not exist yet is kept as text, so a destination can be tested
    // before it is made.
    for (fs::path path = fs::weakly_canonical(inner, missing);; path = path.parent_path()) {
        if (fs::equivalent(outer, path, missing))
            return true;
        if (!path.has_relative_path())
            return false;
    }
}

/// Listed beforehand, since the folder changes while they are worked through.
std::vector<fs::path> contentsOf(const fs::path& folder)
{
    std::vector<fs::path> contents(fs::directory_iterator(folder), {});
    std::ranges::sort(contents);
    return contents;
}

fs::path numberedName(const fs::path& taken)
{
    // Only a file has its extension split off: "data.v1.xls" becomes "data.v1 (2).xls", while a
    // folder "data.v1" becomes "data.v1 (2)". If that is taken too, 3 is tried, and so on.
    const fs::path extension = isFolder(taken) ? fs::path() : taken.extension();
    const fs::path stem = isFolder(taken) ? taken.filename() : taken.stem();
    for (int number = 2;; ++number) {
        const std::string name = stem.string() + " (" + std::to_string(number) + ")" + extension.string();
        if (!isTaken(taken.parent_path() / name))
            return taken.parent_path() / name;
    }
}

// Keeps a reference to the job, which must outlive it, and one list of volumes read as it is made.
class Worker {
public:
    explicit Worker(const FileJob& job) : m_job(job) {}

    void run() const
    {
        // All sources are checked first, so a bad one at the end of the list stops the job while
        // everything is still in place.
        for (const QString& source : m_job.sources) {
            require(isTaken(pathOf(source)) && isReachable(QFileInfo(source).path()));
            require(m_job.operation == FileOperation::Copy || !mustStay(pathOf(source)));
        }
        if (m_job.operation == FileOperation::Delete)
            deleteSources();
        else if (prepareDestination())
            transferSources();
    }

private:
    bool moves() const { return m_job.operation == FileOperation::Move; }
    bool allows(const QString& question) const { return !m_job.confirmOperations || m_job.ask(question); }
    void announce(const fs::path& path) const { require(m_job.proceed(textOf(path.filename()))); }

    /// The open database and the mounted volumes stay where they are, and so does every folder above them.
    bool mustStay(const fs::path& path) const
    {
        // With a volume mounted at /media/usb, the folder /media is held as well, but /media/other
        // is not.
        const auto isHeld = [&](const Volume& volume) { return holds(path, pathOf(volume.root)); };
        return holds(path, pathOf(m_job.fileInUse)) || (isFolder(path) && std::ranges::any_of(m_volumes, isHeld));
    }

    void deleteSources() const
    {
        const QString what = m_job.sources.size() == 1 ? '"' + m_job.sources.first() + '"'
                                                       : QString("%1 file ini").arg(m_job.sources.size());
        if (!allows(m_job.allowUndo ? "Buang " + what + " ke tempat sampah?" : "Hapus " + what + " untuk selamanya?"))
            return;
        for (const QString& source : m_job.sources)
            discard(pathOf(source));
    }

    void discard(const fs::path& path) const
    {
        announce(path);
        if (m_job.allowUndo)
            return require(moveToTrash(textOf(path)));
        // A folder can be removed only when empty, so its entries go first. The trash, above,
        // takes a folder whole.
        if (isFolder(path))
            for (const fs::path& entry : contentsOf(path))
                discard(entry);
        fs::remove(path);
    }

    /// False when the folder is missing and the user does not want it made.
    bool prepareDestination() const
    {
        const fs::path destination = pathOf(m_job.destination);
        // Finds the nearest folder that exists: for /data/new/deep with only /data present, that
        // is /data. Its reachability is checked, as the missing folders will be made inside it.
        fs::path existing = destination;
        while (existing.has_relative_path() && !fs::exists(existing))
            existing = existing.parent_path();
        require(isReachable(textOf(existing)));
        // Refuses to put a folder into itself, such as /data into /data/backup. This comes before
        // any folder is created.
        for (const QString& source : m_job.sources)
            require(!holds(pathOf(source), destination));
        if (existing == destination)
            return true;
        if (m_job.confirmCreateDirectory && !m_job.ask("Folder \"" + m_job.destination + "\" belum ada. Buat?"))
            return false;
        return fs::create_directories(destination);
    }

    void transferSources() const
    {
        for (const QString& name : m_job.sources) {
            const fs::path source = pathOf(name);
            fs::path target = pathOf(m_job.destination) / source.filename();
            // The number is chosen just before each transfer, so two sources with the same name do
            // not get the same target.
            if (m_job.renameOnCollision && isTaken(target))
                target = numberedName(target);
            // The target may be neither the source itself nor a folder above it: moving /a/b/b
            // into /a would aim at /a/b, which contains the source.
            require(!holds(target, source));
            transfer(source, target);
        }
    }

    void transfer(const fs::path& source, const fs::path& target) const
    {
        announce(source);
        // A rename replaces an existing file without asking, so it is tried only when the name is
        // free. It moves a whole folder in one step; otherwise the entries are copied one by one.
        if (isTaken(target)) {
            if (!mayReplace(source, target))
                return;
        } else if (moves() && renameWithinVolume(source, target)) {
            return;
        }
        if (isFolder(source))
            transferFolder(source, target);
        else
            transferFile(source, target);
    }

    /// A file replaces a file and a folder is merged into a folder; neither takes the place of the other.
    bool mayReplace(const fs::path& source, const fs::path& target) const
    {
        require(isFolder(source) == isFolder(target));
        if (isFolder(target))
            return allows("Folder \"" + textOf(target) + "\" sudah ada. Gabungkan isinya?");
        require(!mustStay(target));
        return allows("File \"" + textOf(target) + "\" sudah ada. Timpa?");
    }

    static bool renameWithinVolume(const fs::path& source, const fs::path& target)
    {
        std::error_code error;
        fs::rename(source, target, error);
        // Only a move to another volume may fall back to copying. Any other error ends the job.
        require(!error || error == std::errc::cross_device_link);
        return !error;
    }

    void transferFolder(const fs::path& source, const fs::path& target) const
    {
        // An existing folder is no error here, which is what lets a merge use the same path.
        fs::create_directory(target);
        for (const fs::path& entry : contentsOf(source))
            transfer(entry, target / entry.filename());
        // Files whose replacement was declined remain in the source, and their folder must then
        // remain too.
        if (moves() && fs::is_empty(source))
            fs::remove(source);
    }

    /// The copy is made under a passing name, so that a full disk or a cancel spoils nothing.
    void transferFile(const fs::path& source, const fs::path& target) const
    {
        // Lies in the target's own folder, so the final rename stays on one volume. Until
        // auto-removal is switched off, any exception deletes it.
        QTemporaryFile copy(textOf(target.parent_path() / ".salinan-XXXXXX"));
        require(copy.open());
        const fs::path passingName = pathOf(copy.fileName());
        if (fs::is_symlink(source)) {
            fs::remove(passingName);
            fs::copy_symlink(source, passingName);
        } else {
            copyContents(source, copy);
        }
        // The old file is given up only now that its replacement is complete.
        if (m_job.allowUndo && isTaken(target))
            require(moveToTrash(textOf(target)));
        fs::rename(passingName, target);
        copy.setAutoRemove(false);
        if (moves())
            fs::remove(source);
    }

    void copyContents(const fs::path& source, QFile& copy) const
    {
        constexpr qint64 chunkSize = 1 << 20;
        QFile file;
        require(openPlainFile(textOf(source), file)); // A pipe or a device never ends.
        while (!file.atEnd()) {
            // An empty read before the end means a read error, and a short write usually a full
            // disk.
            const QByteArray chunk = file.read(chunkSize);
            require(!chunk.isEmpty() && copy.write(chunk) == chunk.size());
            announce(source);
        }
        // flush empties Qt's buffer and fsync then forces the data to disk. Both come before the
        // rename and before a moved source is deleted.
        require(copy.flush() && fsync(copy.handle()) == 0);
        // Not every kind of disk keeps these two, and the copy is good without them.
        copy.setFileTime(file.fileTime(QFile::FileModificationTime), QFile::FileModificationTime);
        copy.setPermissions(file.permissions());
    }

    const FileJob& m_job;
    const std::vector<Volume> m_volumes = mountedVolumes();
};

} // namespace

// Work finished before a stop is not rolled back.
bool runFileJob(const FileJob& job)
{
    try {
        Worker(job).run();
        return true;
    } catch (const Stopped&) {
        return false;
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

} // namespace sorandi::frame
