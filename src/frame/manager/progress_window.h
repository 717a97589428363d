#pragma once

#include "frame/manager/file_operations.h"
#include "widgets/dialog.h"

#include <QElapsedTimer>

namespace sorandi::frame {

/// Shows that files are being worked on, and lets the user cancel. A job that is over in a moment never shows it.
class FileProgress : public Dialog {
public:
    static constexpr int patienceMs = 400;

    FileProgress(FileOperation operation, bool showsNames);

    /// Tells which file is at hand; false once the user has cancelled.
    bool proceed(const QString& name);
    /// Puts one of the job's questions. The time that the user takes to answer does not count as the job's.
    bool ask(const QString& question);

private:
    QElapsedTimer m_working;
    bool m_cancelled = false;
    Label* lblFile = new Label(this, "lblFile");
};

} // namespace sorandi::frame
