#include "platform/shell.h"

#include "platform/disks.h"
#include "platform/messages.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>

#include <filesystem>
#include <map>
#include <utility>

namespace sorandi {
namespace {

LaunchRecorder* recorder = nullptr;

/// The commands that do a job on the common desktops, the most fitting first. "%1" stands for the job's subject.
const QStringList& candidatesFor(DesktopJob job)
{
    using enum DesktopJob;
    static const std::map<DesktopJob, QStringList> candidates = {
        {StartMenu, {"xfce4-popup-whiskermenu", "xfce4-popup-applicationsmenu", "lxpanelctl menu"}},
        {RunCommand, {"krunner", "xfrun4", "lxqt-runner", "lxpanelctl run"}},
        {Help, {"khelpcenter", "yelp", "xfhelp4"}},
        {FindFiles, {"kfind", "catfish", "mate-search-tool"}},
        {Programs, {"xfce4-appfinder", "plasmawindowed org.kde.plasma.kickoff"}},
        {SystemInformation, {"hardinfo", "kinfocenter", "gnome-control-center info-overview", "xfce4-about"}},
        {ManageDisks, {"gnome-disks", "partitionmanager", "gparted"}},
        {CopyDisk, {"gnome-disks --block-device %1", "partitionmanager --device %1"}},
        {FormatDisk, {"gnome-disks --block-device %1 --format-device", "partitionmanager --device %1"}},
        {ControlPanel,
         {"gnome-control-center", "systemsettings", "xfce4-settings-manager", "mate-control-center", "lxqt-config"}},
        {Hardware, {"hardinfo", "kinfocenter", "lshw-gtk"}},
        {Software, {"gnome-software", "plasma-discover", "synaptic-pkexec"}},
        {DateAndTime, {"gnome-control-center datetime", "systemsettings kcm_clock", "time-admin"}},
        {Display, {"gnome-control-center display", "systemsettings kcm_kscreen", "xfce4-display-settings"}},
        {Background, {"gnome-control-center background", "xfdesktop-settings"}},
        {ScreenSaver, {"gnome-control-center screen", "systemsettings kcm_screenlocker", "xscreensaver-settings"}},
        {Appearance, {"gnome-tweaks", "systemsettings kcm_lookandfeel", "xfce4-appearance-settings"}},
        {Fonts, {"gnome-font-viewer", "systemsettings kcm_fontinst", "font-manager"}},
        {Region, {"gnome-control-center region", "systemsettings kcm_regionandlang", "lxqt-config-locale"}},
        {Keyboard, {"gnome-control-center keyboard", "systemsettings kcm_keyboard", "xfce4-keyboard-settings"}},
        {Mouse, {"gnome-control-center mouse", "systemsettings kcm_mouse", "xfce4-mouse-settings"}},
        {Joystick, {"jstest-gtk", "systemsettings kcm_joystick"}},
        {Sound, {"gnome-control-center sound", "systemsettings kcm_pulseaudio", "pavucontrol"}},
        {Printers, {"system-config-printer", "gnome-control-center printers", "systemsettings kcm_printer_manager"}},
        {Network, {"gnome-control-center network", "systemsettings kcm_networkmanagement", "nm-connection-editor"}},
        {Internet, {"gnome-control-center network", "systemsettings kcm_proxy", "nm-connection-editor"}},
        {Modem, {"modem-manager-gui", "gnome-control-center wwan", "nm-connection-editor"}},
        {MailAccounts, {"gnome-control-center online-accounts", "systemsettings kcm_kaccounts"}},
        {Passwords, {"gnome-control-center user-accounts", "systemsettings kcm_users", "users-admin"}},
        {Performance, {"gnome-system-monitor", "plasma-systemmonitor", "xfce4-taskmanager"}},
    };
    return candidates.at(job);
}

bool isInstalled(const QString& program)
{
    return recorder ? recorder->installedPrograms.contains(program)
                    : !QStandardPaths::findExecutable(program).isEmpty();
}

/// The subject is put in after the split, so it stays one argument whatever it holds.
bool startFirst(const QStringList& candidates, const QString& subject, const QString& workingFolder = {})
{
    return std::ranges::any_of(candidates, [&](const QString& candidate) {
        return JalankanProgram(candidate.split(' ').replaceInStrings("%1", subject), workingFolder);
    });
}

/// A whole path or an address with its scheme: neither can be mistaken for an option of the opening program.
std::optional<QString> locationOf(const QString& target, const QString& workingFolder)
{
    if (target.trimmed().isEmpty())
        return std::nullopt;
    if (const QFileInfo file(QDir(workingFolder), target); file.exists())
        return isReachable(file.filePath()) ? std::optional(file.absoluteFilePath()) : std::nullopt;
    const QUrl address = QUrl::fromUserInput(target);
    if (!address.isValid() || (address.isLocalFile() && !isReachable(address.toLocalFile())))
        return std::nullopt;
    return address.toString();
}

QString byteCount(qint64 bytes)
{
    return QLocale(QLocale::English).toString(bytes) + " bytes";
}

QStringList propertiesOf(const QFileInfo& file)
{
    QStringList lines = {"Jenis: " + QMimeDatabase().mimeTypeForFile(file).comment(),
                         "Lokasi: " + file.absoluteFilePath()};
    if (file.isDir()) {
        const QStorageInfo volume(file.filePath());
        lines << "Kapasitas disk: " + byteCount(volume.bytesTotal())
              << "Sisa ruang disk: " + byteCount(volume.bytesAvailable());
    } else {
        lines << "Ukuran: " + byteCount(file.size());
    }
    return lines << "Diubah: " + file.lastModified().toString("dd/MM/yyyy HH:mm") << "Pemilik: " + file.owner()
                 << QString("Dapat ditulis: ") + (file.isWritable() ? "Ya" : "Tidak");
}

} // namespace

bool isAvailable(DesktopJob job)
{
    return std::ranges::any_of(candidatesFor(job),
                               [](const QString& candidate) { return isInstalled(candidate.section(' ', 0, 0)); });
}

bool startJob(DesktopJob job, const QString& device)
{
    return startFirst(candidatesFor(job), device);
}

bool openWithDesktop(const QString& target, const QString& workingFolder)
{
    const std::optional<QString> location = locationOf(target, workingFolder);
    return location && startFirst({"xdg-open %1", "gio open %1"}, *location, workingFolder);
}

bool JalankanProgram(const Command& command, const QString& workingFolder)
{
    if (command.isEmpty() || !isInstalled(command.first()))
        return false;
    if (!recorder)
        return QProcess::startDetached(command.first(), command.mid(1), workingFolder);
    recorder->launches.push_back(command);
    return true;
}

bool TampilkanProperti(const QString& path)
{
    const QFileInfo file(path);
    if (!isReachable(path))
        return false;
    showInformation(propertiesOf(file).join('\n'), "Properti " + (file.fileName().isEmpty() ? path : file.fileName()));
    return true;
}

double SisaRuangDisk(const QString& path)
{
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(QFile::encodeName(path).toStdString(), error);
    return isReachable(path) && !error ? static_cast<double>(space.available) : -1;
}

QString AmbilNilaiRegistry(const QString& name)
{
    return name == "ComputerName" ? QSysInfo::machineHostName() : QString();
}

LaunchRecorder::LaunchRecorder(QStringList installed)
    : installedPrograms(std::move(installed)), m_previous(std::exchange(recorder, this))
{
}

LaunchRecorder::~LaunchRecorder()
{
    recorder = m_previous;
}

} // namespace sorandi
