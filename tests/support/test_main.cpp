#include "common/scripted_user.h"
#include "platform/shell.h"
#include "widgets/theme.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    // No test touches the developer's own settings or starts a program of the desktop.
    const QTemporaryDir settings;
    qputenv("SORANDI_SETTINGS_DIR", settings.path().toLocal8Bit());
    const sorandi::LaunchRecorder noOutsidePrograms;

    sorandi::tools::runWithoutDisplay();
    const QApplication application(argc, argv);
    sorandi::theme::apply();
    return RUN_ALL_TESTS();
}
