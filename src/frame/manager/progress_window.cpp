/*
 * Shows a busy dialog for a job that lasts, and reports a cancel back to it. The job calls proceed
 * again and again on the same thread, and each call, once the dialog is due, handles the waiting
 * events; that is how a click on Cancel gets through.
 */
#include "frame/manager/progress_window.h"

#include "widgets/progress_bar.h"

#include <QCoreApplication>

namespace sorandi::frame {
namespace {

constexpr int barWidth = 380;

QString captionOf(FileOperation operation)
{
    constexpr std::array captions = {"Menyalin...", "Memindahkan...", "Menghapus..."};
    // The order follows FileOperation, so Delete, 2, gives "Menghapus...".
    return captions.at(static_cast<std::size_t>(operation));
}

} // namespace

FileProgress::FileProgress(FileOperation operation, bool showsNames) : Dialog("FileProgress", captionOf(operation))
{
    auto* bar = new ProgressBar(this, {});
    auto* cmdCancel = new Button(this, "cmdCancel", "&Cancel");
    bar->showBusy();
    bar->setFixedWidth(barWidth);
    lblFile->setVisible(showsNames);

    setBody(Column{lblFile, bar, Buttons{cmdCancel}});
    setKeyButtons(nullptr, cmdCancel);
    onClick(cmdCancel, [this] { reject(); });
    connect(this, &QDialog::rejected, this, [this] { m_cancelled = true; });
    m_working.start();
}

bool FileProgress::proceed(const QString& name)
{
    if (m_cancelled || (!isVisible() && !m_working.hasExpired(patienceMs)))
        return !m_cancelled;
    lblFile->setText(fontMetrics().elidedText(name, Qt::ElideMiddle, barWidth));
    if (!isVisible()) {
        // Must precede the event handling below: without it the user could start a second job from
        // inside the first.
        setModal(true);
        start();
    }
    QCoreApplication::processEvents();
    return !m_cancelled;
}

bool FileProgress::ask(const QString& question)
{
    const bool yes = confirm(question);
    m_working.restart();
    return yes;
}

} // namespace sorandi::frame
