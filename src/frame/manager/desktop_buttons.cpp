#include "frame/manager/desktop_buttons.h"

#include "platform/messages.h"

namespace sorandi::frame {

Button* jobButton(QWidget* window, const QString& name, const QString& caption, DesktopJob job)
{
    auto* button = new Button(window, name, caption);
    button->setEnabled(isAvailable(job));
    onClick(button, [job] { startJob(job); });
    return button;
}

Button* withPicture(Button* button, QStyle::StandardPixmap picture, const QString& tip)
{
    button->setIcon(button->style()->standardIcon(picture));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}

void StartSysInfo()
{
    if (!startJob(DesktopJob::SystemInformation))
        showMessage("System Information Is Unavailable At This Time");
}

} // namespace sorandi::frame
