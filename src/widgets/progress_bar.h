#pragma once

#include "platform/progress.h"

#include <QDeadlineTimer>
#include <QProgressBar>

namespace sorandi {

/// Shows how far a run over many rows has come. It is hidden until the first run.
class ProgressBar : public QProgressBar {
public:
    ProgressBar(QWidget* window, const QString& name);

    /// Rows are counted from 1. Painting the bar can take longer than a row's work, so rows that follow each other
    /// faster than the eye does are passed over; the last one never is.
    void showProgress(int row, int rowCount);
    /// What a run tells of its rows, shown on this bar: `codeGroup(db, Kelas, Pararel, {ProgressBar1->progress()})`.
    Progress progress();
    /// For a run whose length is not known.
    void showBusy();

private:
    QDeadlineTimer m_nextPaint;
};

} // namespace sorandi
