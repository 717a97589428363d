/*
 * Puts its own functions in place of the engine's write and unlink calls, which do the real call
 * and then report the change. They reach the living DiskTap through one global pointer, so only
 * one may live at a time.
 */
#include "disk_tap.h"

#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

namespace sorandi::test {
namespace {

DiskTap* tap = nullptr;

ssize_t tappedWriteAt(int file, const void* bytes, size_t count, off_t offset)
{
    struct stat status = {};
    fstat(file, &status);
    // Only growth uses up space: 4096 bytes at offset 8192 of a file of 10240 bytes need 2048, and
    // an overwrite needs none. Deletions give nothing back.
    const qint64 growth = std::max<qint64>(offset + static_cast<off_t>(count) - status.st_size, 0);
    if (growth > tap->freeBytes) {
        tap->ranFull = true;
        errno = ENOSPC;
        return -1;
    }
    tap->freeBytes -= growth;
    const ssize_t written = pwrite(file, bytes, count, offset);
    // Comes after the real write, so a process killed in here leaves these bytes in the file.
    tap->changed(DiskTap::Change::Write);
    return written;
}

ssize_t tappedWrite(int file, const void* bytes, size_t count)
{
    const ssize_t written = tappedWriteAt(file, bytes, count, lseek(file, 0, SEEK_CUR));
    // pwrite leaves the file position alone, while write has to advance it.
    if (written > 0)
        lseek(file, written, SEEK_CUR);
    return written;
}

int tappedUnlink(const char* path)
{
    const int result = unlink(path);
    if (result == 0)
        tap->changed(DiskTap::Change::Deletion);
    return result;
}

sqlite3_vfs* engineFiles()
{
    return sqlite3_vfs_find(nullptr);
}

template <typename Function>
void replace(const char* systemCall, Function* function)
{
    engineFiles()->xSetSystemCall(engineFiles(), systemCall, reinterpret_cast<sqlite3_syscall_ptr>(function));
}

} // namespace

DiskTap::DiskTap()
{
    tap = this;
    // Which of the three the engine uses depends on how it was built.
    replace("write", tappedWrite);
    replace("pwrite", tappedWriteAt);
    replace("pwrite64", tappedWriteAt);
    replace("unlink", tappedUnlink);
}

DiskTap::~DiskTap()
{
    engineFiles()->xSetSystemCall(engineFiles(), nullptr, nullptr); // Restores them all.
    tap = nullptr;
}

} // namespace sorandi::test
