#pragma once

#include <QStringList>

#include <vector>

// What the program asks of the desktop around it. Nothing here passes through a command interpreter.

namespace sorandi {

/// A program followed by its arguments.
using Command = QStringList;

/// Work that is left to whichever program the desktop has for it.
enum class DesktopJob {
    StartMenu,
    RunCommand,
    Help,
    FindFiles,
    Programs,
    SystemInformation,
    ManageDisks,
    CopyDisk,   ///< Needs the disk's device.
    FormatDisk, ///< Needs the disk's device.
    ControlPanel,
    Hardware,
    Software,
    DateAndTime,
    Display,
    Background,
    ScreenSaver,
    Appearance,
    Fonts,
    Region,
    Keyboard,
    Mouse,
    Joystick,
    Sound,
    Printers,
    Network,
    Internet,
    Modem,
    MailAccounts,
    Passwords,
    Performance,
};

/// Whether a program for the job is installed; where none is, the job's control is disabled.
bool isAvailable(DesktopJob job);

/// Starts the first installed program for the job; false when none starts.
bool startJob(DesktopJob job, const QString& device = {});

/// Opens a file, a folder or a web address with its associated program. A relative name is sought in `workingFolder`.
bool openWithDesktop(const QString& target, const QString& workingFolder = {});

/// Starts a program and does not wait for it; false when it is not installed or does not start.
bool JalankanProgram(const Command& command, const QString& workingFolder = {});

/// Shows the kind, place, size, date and rights of a file or folder; false when there is no such thing.
bool TampilkanProperti(const QString& path);

/// The free bytes of the volume that holds the path; -1 when they cannot be told.
double SisaRuangDisk(const QString& path);

/// A fact about this computer. Only "ComputerName" is known; any other name gives the empty text.
QString AmbilNilaiRegistry(const QString& name);

/// Stands in for the desktop in tests and tools: while one lives, launches are noted and nothing is started.
class LaunchRecorder {
public:
    explicit LaunchRecorder(QStringList installed = {});
    LaunchRecorder(const LaunchRecorder&) = delete;
    LaunchRecorder& operator=(const LaunchRecorder&) = delete;
    ~LaunchRecorder();

    QStringList installedPrograms; ///< The only programs that count as installed.
    std::vector<Command> launches;

private:
    LaunchRecorder* m_previous;
};

} // namespace sorandi
