/*
 * Forks, runs the work in the child and lets the parent wait for it or kill it. The parent holds
 * the child's id until its end has been collected; m_id is then 0, so the destructor cannot signal
 * an unrelated process that was given the same number.
 */
#include "child_process.h"

#include "platform/failure.h"

#include <csignal>
#include <iostream>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sorandi::test {

ChildProcess::ChildProcess(const std::function<void()>& work) : m_id(fork())
{
    if (m_id < 0)
        throw Failure("cannot start a process");
    if (m_id > 0)
        return;
    // Ends the child if the parent dies first.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        work();
    } catch (const std::exception& error) {
        std::cerr << "in the child process: " << error.what() << '\n';
    }
    _exit(EXIT_SUCCESS); // No destructor may run: the temporary folders are the parent's.
}

ChildProcess::~ChildProcess()
{
    if (m_id > 0 && kill(m_id, SIGKILL) == 0)
        waitpid(m_id, nullptr, 0);
}

int ChildProcess::waitForSignal()
{
    int status = 0;
    // WUNTRACED also reports a child that has merely stopped. It keeps its id and is still killed
    // by the destructor.
    if (waitpid(m_id, &status, WUNTRACED) != m_id)
        throw Failure("cannot wait for the child process");
    if (WIFSTOPPED(status))
        return WSTOPSIG(status);
    m_id = 0;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

} // namespace sorandi::test
