#pragma once

#include <QtGlobal>

#include <functional>

namespace sorandi::test {

/// While one lives, it stands between the database engine and the system calls by which that changes its files.
class DiskTap {
public:
    enum class Change {
        Write,
        Deletion, ///< Of the journal, which is the moment at which a transaction counts as stored.
    };

    DiskTap();
    DiskTap(const DiskTap&) = delete;
    DiskTap& operator=(const DiskTap&) = delete;
    ~DiskTap();

    /// Runs after each change.
    std::function<void(Change)> changed = [](Change) {};
    /// By how much the files may still grow. A write that needs more fails as it does on a full disk.
    qint64 freeBytes = std::numeric_limits<qint64>::max();
    bool ranFull = false;
};

} // namespace sorandi::test
