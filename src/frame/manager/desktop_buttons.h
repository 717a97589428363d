#pragma once

#include "platform/shell.h"
#include "widgets/controls.h"

#include <QStyle>

namespace sorandi::frame {

/// A button that starts the desktop's program for a job, and is disabled where the desktop has none.
Button* jobButton(QWidget* window, const QString& name, const QString& caption, DesktopJob job);

/// Gives a button without a caption its picture, and a tip that says what it does.
Button* withPicture(Button* button, QStyle::StandardPixmap picture, const QString& tip);

/// Starts the desktop's system information, or says that it cannot.
void StartSysInfo();

} // namespace sorandi::frame
