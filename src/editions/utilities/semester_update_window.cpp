/*
 * Lets the user choose a database file, runs the second-semester update on it and shows how far it
 * has come. The run passes the update three callbacks that write straight to the window's
 * controls, and a failure that is thrown is told before the window closes. Command2 serves twice:
 * its caption alone records that a run has ended well, so the next click closes the window.
 */
#include "editions/utilities/semester_update_window.h"

#include "editions/utilities/semester_update.h"
#include "platform/settings.h"

#include <QDir>

namespace sorandi::editions {
namespace {

constexpr int wholeRun = 350;

} // namespace

frmMain::frmMain(Context& context) : ChildWindow(context, "Update Data Semester 2")
{
    setBody(Column{
        Group{"Update Data Semester 2", Column{Form{{"File DB", Row{txtDB, Command1}}}, lblStatus, ProgressBar1, ProgressBar2}},
        ButtonBar{Command2},
    });
    txtDB->setText("<klik button disebelah kanan untuk browse>");
    onClick(Command1, [this] { browse(); });
    onClick(Command2, [this] { run(); });
}

void frmMain::browse()
{
    // A cancelled dialog leaves the path as it was.
    if (const auto path = askFile({"File DB", FolderDatabase(), "Access (*.mdb)", "mdb"}))
        txtDB->setText(QDir(FolderDatabase()).absoluteFilePath(*path));
}

void frmMain::run()
{
    // Must match the caption set at the end of a run, letter for letter, or a second click would
    // start the update again.
    if (Command2->text() == "Selesai")
        return close();
    const UpdateReporting reporting{
        .tell = [](const QString& text) { showMessage(text); },
        .progress =
            [this](int done, const QString& status) {
                // A report with -1 brings only a status text, so the bar keeps its place.
                if (done >= 0)
                    ProgressBar2->showProgress(done, wholeRun);
                if (!status.isEmpty())
                    lblStatus->setText(status);
            },
        .tableProgress = [this](int done) { ProgressBar1->showProgress(done, 100); },
    };
    try {
        updateForSemesterTwo(txtDB->text(), earlierEditionPassword(), reporting);
    } catch (const Failure& failure) {
        showMessage(failure.description());
        return close();
    }
    ProgressBar2->showProgress(wholeRun, wholeRun);
    Command2->setText("Selesai");
    focusOn(Command2);
}

} // namespace sorandi::editions
