#include "widgets/progress_bar.h"

namespace sorandi {

ProgressBar::ProgressBar(QWidget* window, const QString& name) : QProgressBar(window)
{
    setObjectName(name);
    hide();
}

void ProgressBar::showProgress(int row, int rowCount)
{
    setRange(1, rowCount);
    show();
    setValue(row);
}

} // namespace sorandi
