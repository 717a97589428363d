#pragma once

#include <QString>

#include <vector>

// The disks of this computer and the desktop's trash.

namespace sorandi {

/// A mounted disk or network share.
struct Volume {
    QString root;
    QString label;
    QString device;
    bool removable = false;
};

/// The volumes on which a user keeps files, without those that the system mounts for itself.
std::vector<Volume> mountedVolumes();

/// Whether the path exists and may be shown, opened or changed. Only a DiskSandbox puts anything out of reach.
bool isReachable(const QString& path);

/// Throws a Failure when nothing may be made at this path, which need not exist. Only a DiskSandbox forbids any.
void requireWithinReach(const QString& path);

/// Whether the path is the folder or lies below it, by their names alone.
bool liesIn(const QString& path, const QString& folder);

/// Moves a file or folder to the trash, from where the user can restore it; false when it stays where it is.
bool moveToTrash(const QString& path);

/// Stands in for the disks in tests and tools: while one lives, nothing outside its folder can be reached,
/// not even through a link, and the trash lies inside it.
class DiskSandbox {
public:
    explicit DiskSandbox(const QString& folder);
    DiskSandbox(const DiskSandbox&) = delete;
    DiskSandbox& operator=(const DiskSandbox&) = delete;
    ~DiskSandbox();

    const QString& folder() const { return m_folder; }
    /// A hidden folder, which is made when the first thing is thrown away.
    QString trash() const { return m_folder + "/.trash"; }

    std::vector<Volume> volumes; ///< At first the folder alone, as a fixed disk.

private:
    QString m_folder;
    DiskSandbox* m_previous;
};

} // namespace sorandi
