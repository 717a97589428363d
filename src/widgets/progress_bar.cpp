/*
 * Shows row counts on a progress bar and limits how often it repaints.
 */
#include "widgets/progress_bar.h"

namespace sorandi {

ProgressBar::ProgressBar(QWidget* window, const QString& name) : QProgressBar(window)
{
    setObjectName(name);
    hide();
}

void ProgressBar::showProgress(int row, int rowCount)
{
    // A hidden bar and the last row skip the 40 ms wait.
    if (isVisible() && row < rowCount && !m_nextPaint.hasExpired())
        return;
    setRange(1, rowCount);
    show();
    setValue(row);
    m_nextPaint.setRemainingTime(std::chrono::milliseconds(40));
}

Progress ProgressBar::progress()
{
    return [this](int done, int total) { showProgress(done, total); };
}

void ProgressBar::showBusy()
{
    // Qt shows an empty range as a busy indicator.
    setRange(0, 0);
    show();
}

} // namespace sorandi
