#pragma once

#include "frame/main_window.h"

namespace sorandi::app {

/// Gives the main window its menu bar. `exit` is what "E&xit" does.
void buildMenus(frame::MDIForm1& mainWindow, const Action& exit);

} // namespace sorandi::app
