#pragma once

#include <QProgressBar>

namespace sorandi {

/// Shows how far a run over many rows has come. It is hidden until the first run.
class ProgressBar : public QProgressBar {
public:
    ProgressBar(QWidget* window, const QString& name);

    /// Rows are counted from 1.
    void showProgress(int row, int rowCount);
};

} // namespace sorandi
