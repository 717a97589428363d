/*
 * Sets up Qt and the theme, starts the program, and runs the event loop until the user leaves.
 */
#include "app/program.h"
#include "frame/artwork.h"
#include "widgets/desktop_prompter.h"
#include "widgets/theme.h"

#include <QApplication>

#include <iostream>

namespace {

/// Qt would abort with a core dump.
bool hasDisplay()
{
    // One variable that is not empty is enough; one set to an empty text does not count.
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* variable) { return !qEnvironmentVariableIsEmpty(variable); });
}

} // namespace

int main(int argc, char** argv)
{
    if (!hasDisplay()) {
        std::cerr << "Sorandi needs a graphical desktop, and neither DISPLAY nor WAYLAND_DISPLAY is set.\n";
        return EXIT_FAILURE;
    }
    const QApplication application(argc, argv);
    QApplication::setApplicationName("sorandi");
    QApplication::setWindowIcon(sorandi::frame::programIcon());
    sorandi::theme::apply();

    // Declared before the program, so it is destroyed after it.
    sorandi::DesktopPrompter prompter;
    sorandi::app::Program program;
    if (!program.start())
        return EXIT_FAILURE;
    QApplication::exec();
    program.finish();
    return EXIT_SUCCESS;
}
