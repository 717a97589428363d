#pragma once

#include "frame/main_window.h"
#include "widgets/dialog.h"

namespace sorandi::app {

/// Every child window of the program that a menu opens. Menus and other windows open them by name.
std::span<const frame::WindowKind> childWindows();

/// The windows of the earlier editions. No menu opens them: the gallery and the tests do, and so may another of them.
std::span<const frame::WindowKind> editionWindows();

/// Both lists: what the main window can open by name.
std::span<const frame::WindowKind> allWindows();

/// A dialog, as the gallery opens it on its own; in the program it is made by whoever needs it.
struct DialogKind {
    std::function<std::unique_ptr<Dialog>(Context&)> make;
};

/// Every dialog of the program.
std::span<const DialogKind> dialogs();

/// The dialogs of the earlier editions.
std::span<const DialogKind> editionDialogs();

} // namespace sorandi::app
