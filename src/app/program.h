#pragma once

#include "frame/main_window.h"
#include "platform/database.h"
#include "printing/output.h"

namespace sorandi::app {

/// One run of the program: its database, its printer and its main window.
class Program {
public:
    /// Finds, opens and repairs the database, then shows the main window with its greetings.
    /// False when the user settles on no database, which ends the program.
    bool start();

    /// Runs once the main window has closed: lets go of the database and, after "E&xit", shows a last tip.
    void finish();

private:
    void showMainWindow();

    QString m_FolderDatabase;
    std::optional<Database> m_db;
    std::optional<DesktopPrinter> m_printer;
    std::optional<frame::MDIForm1> m_mainWindow;
    bool m_exitChosen = false;
};

} // namespace sorandi::app
