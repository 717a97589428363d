/*
 * Both waits lean on Qt's global state: a stack of override cursors, which must be popped once per
 * push, and a nested event loop.
 */
#include "widgets/wait_cursor.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

namespace sorandi {

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

void pauseBeforeRun(std::chrono::milliseconds length)
{
    if (length <= std::chrono::milliseconds::zero())
        return;
    QEventLoop pause;
    // Queued first, as exec() blocks until quit.
    QTimer::singleShot(length, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace sorandi
