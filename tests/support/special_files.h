#pragma once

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
