#pragma once

#include "child_process.h"

#include <QFile>

#include <sys/resource.h>

// What keeps a program from its files, for as long as the object lives. None needs privileges, and each binds root too.

namespace sorandi::test {

/// A file that cannot be written, or a folder in which nothing can be made.
class WriteProtection {
public:
    explicit WriteProtection(QString path);
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;
    ~WriteProtection();

private:
    QString m_path;
    QFile::Permissions m_permissions;
};

/// No file can grow beyond this size: what is written to it stops short, as it does when the disk fills up.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit();

private:
    rlimit m_former = {};
};

/// Another process that has opened the database and hangs in the middle of a transaction.
class LockHolder {
public:
    /// `begin` is the statement that begins the transaction, and so decides on the kind of lock.
    LockHolder(const QString& path, const QString& begin);

private:
    ChildProcess m_process;
};

/// The lock of a program that is writing the file, which keeps readers out too. It is much cheaper than a LockHolder.
class FileLock {
public:
    explicit FileLock(const QString& path);

private:
    QFile m_file;
};

} // namespace sorandi::test
