#pragma once

#include "widgets/layout.h"

// The frames of the file manager that act on a whole drive. Each makes and wires its own controls.

namespace sorandi::frame {

/// Hands a removable disk to the desktop's disk program. Nothing is ever copied or formatted here.
Item diskCopyAndFormat(QWidget* window);

Item driveProperties(QWidget* window);

/// Shows a drive in the desktop's own file manager.
Item driveOpener(QWidget* window);

Item diskSpace(QWidget* window);

/// "1,234,567 bytes". The number has no digit that is always shown, so nothing comes before " bytes" for 0.
QString sizeText(qint64 bytes);

} // namespace sorandi::frame
