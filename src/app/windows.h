#pragma once

#include "frame/main_window.h"
#include "widgets/dialog.h"

namespace sorandi::app {

/// Every child window of the program. Menus and other windows open them by name.
std::span<const frame::WindowKind> childWindows();

/// A dialog, as the gallery opens it on its own; in the program it is made by whoever needs it.
struct DialogKind {
    std::function<std::unique_ptr<Dialog>(Context&)> make;
};

/// Every dialog of the program.
std::span<const DialogKind> dialogs();

} // namespace sorandi::app
