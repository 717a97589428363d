#include "common/scripted_user.h"
#include "editions/scoring/answer_sheet_window.h"
#include "editions/scoring/one_step_form.h"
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
    // The scoring runs that make the user wait before they start run at once.
    sorandi::editions::OneStepForm::processingPause = {};
    sorandi::editions::frmAfektifScan::scoringPause = {};

    sorandi::tools::runWithoutDisplay();
    const QApplication application(argc, argv);
    sorandi::theme::apply();
    return RUN_ALL_TESTS();
}
