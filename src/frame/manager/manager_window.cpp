/*
 * Builds the file manager window and turns its clicks into file jobs, openings and messages. Copy,
 * Move and Delete go through execute, which takes the selection of the source pane, lets
 * runWithOptions turn the check boxes into a FileJob, and refreshes both panes whatever the
 * outcome. The buttons for a single file share selectionButton, which checks the pane before it
 * hands over a path. The panes and check boxes are members, made before the constructor's body
 * runs, so the methods that lay out the window can rely on them.
 */
#include "frame/manager/manager_window.h"

#include "domain/dates.h"
#include "frame/main_window.h"
#include "frame/manager/control_panel_window.h"
#include "frame/manager/desktop_buttons.h"
#include "frame/manager/drive_tools.h"
#include "frame/manager/progress_window.h"
#include "platform/clock.h"
#include "platform/database.h"

#include <QFileInfo>
#include <QTimer>

namespace sorandi::frame {
namespace {

constexpr auto chooseAFile = "Pilih file yang mau dibuka";
constexpr auto fileNotFound = "File tidak ditemukan";
constexpr auto checkTheFolder = "Periksa PATH Folder yang mau dibuka";

// Returns the handler for a File Property button. It keeps only the pointer to the message, so the
// text must outlive the button, as a string literal does.
auto showProperties(const char* failure)
{
    return [failure](const QString& path) {
        if (!TampilkanProperti(path))
            showMessage(failure);
    };
}

} // namespace

MyManager::MyManager(Context& context) : ChildWindow(context, "PROGRAM MANAGER")
{
    // The source opens among the school's own files, so a slip of the hand must be asked about and can be undone.
    m_source.showFolder(FolderDatabase());
    for (CheckBox* option : {chkUndo, chkConfirmOp, chkShowDlg, chkShowFile})
        option->setChecked(true);
    Filesize->setLocked(true);
    Filesize->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    setBody(Column{
        Row{sourceSide(), operations(), destinationSide()},
        Row{diskCopyAndFormat(this), driveProperties(this), driveOpener(this), diskSpace(this)},
        Row{startButtons(), addresses()},
        footer(),
    });
    // With the box ticked, the source pane reports its own folder as the one selected item. If
    // /data/marks is shown, Copy then creates or merges a folder "marks" inside the destination
    // folder. The other source buttons receive the folder as well, and File Size answers it with a
    // message, since it is not a file.
    onClick(chkEntireDir, [this] { m_source.selectWholeFolder(chkEntireDir->isChecked()); });
}

Item MyManager::sourceSide()
{
    auto* cmdOpens = selectionButton("cmdOpens", "View and Run", m_source, chooseAFile,
                                     [this](const QString& path) { openFile(path); });
    auto* Command2 = selectionButton("Command2", "File Property", m_source, chooseAFile, showProperties(fileNotFound));
    auto* Command11 = selectionButton("Command11", "File Size", m_source, chooseAFile,
                                      [this](const QString& path) { showSize(path); });
    // A press comes before its click, so the old size is gone by the time showSize runs. If that
    // fails, the box stays empty instead of showing another file's size.
    connect(Command11, &Button::pressed, Filesize, &TextBox::clear);
    return Group{"Source", Column{m_source.layout(), Row{cmdOpens, Command2, Command11}}};
}

// Mirrors the source side with the other pane. Both File Size buttons write to the one Filesize
// box in the middle.
Item MyManager::destinationSide()
{
    auto* Command9 = selectionButton("Command9", "View and Run", m_destination, fileNotFound,
                                     [this](const QString& path) { openFile(path); });
    auto* Command3 = selectionButton("Command3", "File Property", m_destination, fileNotFound, showProperties("Error"));
    auto* Command10 = selectionButton("Command10", "File Size", m_destination, chooseAFile,
                                      [this](const QString& path) { showSize(path); });
    return Group{"Destination", Column{m_destination.layout(), Row{Command9, Command3, Command10}}};
}

Item MyManager::operations()
{
    // The operation's number becomes part of the control's name: Copy is 0, Move 1 and Delete 2,
    // so Delete is "cmdExecute(2)". Reordering the enum would rename the controls.
    const auto cmdExecute = [this](FileOperation operation, const QString& caption) {
        auto* button = new Button(this, QString("cmdExecute(%1)").arg(static_cast<int>(operation)), caption);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The operation is captured by value, because the click comes long after this function has
        // returned.
        onClick(button, [this, operation] { execute(operation); });
        return button;
    };
    auto* middle = new Panel(this, "fraOperations");
    middle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return middle->containing(Column{
        Group{"Options", Form{{chkEntireDir},
                              {chkUndo},
                              {chkShowDlg},
                              {chkRename},
                              {chkConfirmOp},
                              {chkConfirmMkDir},
                              {chkShowFile}}},
        Row{cmdExecute(FileOperation::Copy, "&Copy >>"), cmdExecute(FileOperation::Move, "&Move >>")},
        cmdExecute(FileOperation::Delete, "<< &Delete"),
        Stretch{},
        Group{"File Size", Filesize},
    });
}

Item MyManager::addresses()
{
    const auto address = [this](const QString& boxName, const QString& buttonName, const QString& proposal) {
        auto* box = new TextBox(this, boxName, {.width = 24});
        auto* button = withPicture(new Button(this, buttonName, {}), QStyle::SP_ArrowForward, "Buka file atau alamat");
        // Shared by the button and the Enter key. The text is read at that moment, so the proposal
        // is no more than a starting value.
        const auto open = [this, box] { openWithDesktop(box->text(), FolderDatabase()); };
        box->setText(proposal);
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        onClick(button, open);
        onEnter(box, open);
        return Row{box, button};
    };
    return Group{"Open File or Address", Row{address("txtFile1", "Command4", "https://www.kemdikbud.go.id"),
                                             address("Text2", "cmdWebSite", "https://www.kemenag.go.id")}};
}

Item MyManager::startButtons()
{
    return Group{"Start", Row{
                              jobButton(this, "Command5", "Start", DesktopJob::StartMenu),
                              jobButton(this, "Command6", "Run", DesktopJob::RunCommand),
                              jobButton(this, "Command7", "Help", DesktopJob::Help),
                              jobButton(this, "Command8", "Settings", DesktopJob::ControlPanel),
                              jobButton(this, "cmdSearch32", "Find", DesktopJob::FindFiles),
                              jobButton(this, "cmdWinError", "Programs", DesktopJob::Programs),
                          }};
}

Item MyManager::footer()
{
    auto* lblNote = new Label(this, "lblNote",
                              "Fasilitas Multi-Tasking: Anda dapat bekerja dengan program lain tanpa keluar dari "
                              "sistem ini.");
    auto* Label6 = new Label(this, "Label6", longDate(today()));
    auto* lblTime = new Label(this, "lblTime", timeOfDay().toString("HH:mm:ss"));
    auto* cmdSysInfo = new Button(this, "cmdSysInfo", "&Control Panel");
    auto* cmdQuit = new Button(this, "cmdQuit", "&Quit");

    // Owned by the window, so the ticking ends when the window is destroyed.
    auto* TimerX = new QTimer(this);
    connect(TimerX, &QTimer::timeout, this, [this, lblTime] {
        lblTime->setText(timeOfDay().toString("HH:mm:ss"));
        // The clock takes over the title too; the one given to the constructor is seen only until
        // the first tick.
        setWindowTitle(lblTime->text());
    });
    // Two ticks a second, so that a late one does not make the displayed time skip a second.
    TimerX->start(500);
    // The cast to a reference throws if the top-level window is not an MDIForm1, so this window
    // must be shown inside the main one.
    onClick(cmdSysInfo, [this] { dynamic_cast<MDIForm1&>(*window()).showDialog(std::make_unique<ControlPanel>()); });
    onClick(cmdQuit, [this] { close(); });
    return ButtonBar{lblNote, Stretch{}, Label6, lblTime, cmdSysInfo, cmdQuit};
}

void MyManager::execute(FileOperation operation)
{
    // The selection is copied before the job starts, as the refresh at the end clears it in the
    // list.
    const QStringList sources = m_source.DaftarFileTerpilih();
    if (sources.isEmpty())
        return showMessage(fileNotFound);
    // The progress dialog lives only inside this call, so it is gone before the window is
    // activated and a message appears. A job the user declined returns true and brings no message.
    const bool completed = runWithOptions(operation, sources);
    activateWindow(); // The progress dialog may have been in front.
    if (!completed)
        showMessage("Did not complete operation successfully.");
    // Needed after a failure as well, since a job that stopped halfway may already have moved or
    // deleted some files.
    m_source.refresh();
    m_destination.refresh();
}

bool MyManager::runWithOptions(FileOperation operation, const QStringList& sources)
{
    FileProgress progress(operation, chkShowFile->isChecked());
    // The fields must be named in the order in which FileJob declares them. The callbacks refer to
    // the local progress object, which works because runFileJob returns before that object is
    // destroyed. With the progress dialog switched off, proceed answers true without reaching it,
    // so the job runs on with no means to cancel; questions are still put through it.
    return runFileJob({
        .operation = operation,
        .sources = sources,
        .destination = m_destination.folder(),
        .fileInUse = db().path(),
        .allowUndo = chkUndo->isChecked(),
        .renameOnCollision = chkRename->isChecked(),
        .confirmOperations = chkConfirmOp->isChecked(),
        .confirmCreateDirectory = chkConfirmMkDir->isChecked(),
        .ask = [&](const QString& question) { return progress.ask(question); },
        .proceed = [&](const QString& name) { return !chkShowDlg->isChecked() || progress.proceed(name); },
    });
}

Button* MyManager::selectionButton(const QString& name, const QString& caption, const FilePane& pane,
                                   const QString& nothingSelected, std::function<void(const QString& path)> use)
{
    auto* button = new Button(this, name, caption);
    // The pane is captured by reference and has to live as long as the button can be clicked, as
    // the window's two member panes do. The message and the action are kept by value.
    onClick(button, [&pane, nothingSelected, use = std::move(use)] {
        const QStringList selection = pane.DaftarFileTerpilih();
        // Comes before the test for an empty selection, so that a folder out of reach is reported
        // as such and not as a missing choice.
        if (!isReachable(pane.folder()))
            showMessage(checkTheFolder);
        else if (selection.isEmpty())
            showMessage(nothingSelected);
        else
            use(selection.first());
    });
    return button;
}

void MyManager::openFile(const QString& path)
{
    if (!openWithDesktop(path, FolderDatabase()))
        showMessage(checkTheFolder);
}

void MyManager::showSize(const QString& path)
{
    // A folder fails the isFile test and gets the message. For a link to a file, Qt reports the
    // size of the file it points to.
    if (const QFileInfo file(path); isReachable(path) && file.isFile())
        Filesize->setText(sizeText(file.size()));
    else
        showMessage(checkTheFolder);
}

} // namespace sorandi::frame
