#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// What a user may choose where a file belongs: devices and pipes, made in a test's own folder, so that nothing the
// program might write beside them lands among the system's.

namespace sorandi::test {

/// A character device with the numbers of one of the system's ("/dev/zero"), which reads as that one does.
/// False where the test may not make devices.
inline bool makeDeviceLike(const QString& path, const char* systemDevice)
{
    struct stat original {};
    return stat(systemDevice, &original) == 0 && S_ISCHR(original.st_mode) &&
           mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, original.st_rdev) == 0;
}

/// Devices that read without end, made in the folder: "nol.mdb" like "/dev/zero", "acak.mdb" like "/dev/urandom",
/// and "pintas.mdb", a link to the first. Their names; none where the test may not make devices.
inline QStringList makeEndlessDevices(const QString& folder)
{
    const QDir in(folder);
    if (!makeDeviceLike(in.filePath("nol.mdb"), "/dev/zero") ||
        !makeDeviceLike(in.filePath("acak.mdb"), "/dev/urandom"))
        return {};
    if (!QFile::link(in.filePath("nol.mdb"), in.filePath("pintas.mdb"))) {
        ADD_FAILURE() << "no link to a device could be made in " << folder.toStdString();
        return {};
    }
    return {"nol.mdb", "acak.mdb", "pintas.mdb"};
}

/// All that the folder holds, by name: hidden entries, links, pipes and devices too.
inline QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

inline bool makePipe(const QString& path)
{
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

/// Bounds a test's wait on a pipe that nothing may wait for. Once the bound has passed, it opens the pipe to write and
/// closes it again whenever something waits there, which ends that opening or reading, and the test fails.
class PipeWatch {
public:
    explicit PipeWatch(const QString& pipe, std::chrono::seconds bound = std::chrono::seconds(10))
        : m_pipe(QFile::encodeName(pipe)), m_watch([this, bound] { watch(bound); })
    {
    }

    ~PipeWatch()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_doneChanged.notify_one();
        m_watch.join();
        EXPECT_FALSE(m_released) << "it waited for a program to write into " << m_pipe.constData();
    }

    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

private:
    void watch(std::chrono::seconds bound)
    {
        std::unique_lock lock(m_mutex);
        auto wait = std::chrono::milliseconds(bound);
        while (!m_doneChanged.wait_for(lock, wait, [this] { return m_done; })) {
            // A writer that does not wait can open the pipe only while a reader has it open or waits to.
            if (const int writer = ::open(m_pipe.constData(), O_WRONLY | O_NONBLOCK); writer >= 0) {
                m_released = true;
                ::close(writer);
            }
            wait = std::chrono::milliseconds(100);
        }
    }

    QByteArray m_pipe;
    std::mutex m_mutex;
    std::condition_variable m_doneChanged;
    bool m_done = false;
    bool m_released = false;
    std::thread m_watch;
};

} // namespace sorandi::test
