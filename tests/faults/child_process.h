#pragma once

#include <functional>

#include <sys/types.h>

namespace sorandi::test {

/// A copy of this process that does some work and ends. It must use no window and no database that is open already.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& work);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    /// Kills it, unless it has ended.
    ~ChildProcess();

    /// Waits until it has stopped or ended, and returns the signal that did it; 0 when its work returned or threw.
    int waitForSignal();

private:
    pid_t m_id;
};

} // namespace sorandi::test
