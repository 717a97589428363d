#include "frame/manager/control_panel_window.h"

#include "frame/manager/desktop_buttons.h"

#include <QGridLayout>
#include <QScreen>
#include <QStandardItemModel>

namespace sorandi::frame {
namespace {

struct Applet {
    const char* label;
    DesktopJob job;
    /// The picture's name in the desktop's theme, and the one to show where the theme lacks it.
    const char* themed;
    QStyle::StandardPixmap picture;
};

constexpr Applet applets[] = {
    {"Add New Hardware", DesktopJob::Hardware, "drive-harddisk", QStyle::SP_DriveHDIcon},
    {"Add/Remove Programs", DesktopJob::Software, "system-software-install", QStyle::SP_DriveCDIcon},
    {"Date/Time", DesktopJob::DateAndTime, "preferences-system-time", QStyle::SP_BrowserReload},
    {"Display", DesktopJob::Display, "video-display", QStyle::SP_DesktopIcon},
    {"Internet", DesktopJob::Internet, "applications-internet", QStyle::SP_DirLinkIcon},
    {"Joystick", DesktopJob::Joystick, "input-gaming", QStyle::SP_ArrowUp},
    {"Keyboard", DesktopJob::Keyboard, "input-keyboard", QStyle::SP_FileDialogListView},
    {"Modems", DesktopJob::Modem, "modem", QStyle::SP_DriveNetIcon},
    {"Mouse", DesktopJob::Mouse, "input-mouse", QStyle::SP_ArrowBack},
    {"Multimedia", DesktopJob::Sound, "applications-multimedia", QStyle::SP_MediaPlay},
    {"Network", DesktopJob::Network, "network-workgroup", QStyle::SP_DriveNetIcon},
    {"Passwords", DesktopJob::Passwords, "dialog-password", QStyle::SP_MessageBoxQuestion},
    {"Regional Settings", DesktopJob::Region, "preferences-desktop-locale", QStyle::SP_DirHomeIcon},
    {"Sounds", DesktopJob::Sound, "audio-volume-high", QStyle::SP_MediaVolume},
    {"System", DesktopJob::SystemInformation, "computer", QStyle::SP_ComputerIcon},
};

struct PanelEntry {
    const char* text;
    DesktopJob job;
};

constexpr PanelEntry panelEntries[] = {
    {"Format a Floppy Disk", DesktopJob::ManageDisks},
    {"Add/Remove Programs Properties (Install/Uninstall)", DesktopJob::Software},
    {"Add/Remove Programs Properties (Windows Setup)", DesktopJob::Software},
    {"Add/Remove Programs Properties (Startup Disk)", DesktopJob::Software},
    {"Display Properties (Background)", DesktopJob::Background},
    {"Display Properties (Screen Saver)", DesktopJob::ScreenSaver},
    {"Display Properties (Appearance)", DesktopJob::Appearance},
    {"Display Properties (Settings)", DesktopJob::Display},
    {"Regional Settings Properties (Regional Settings)", DesktopJob::Region},
    {"Regional Settings Properties (Number)", DesktopJob::Region},
    {"Regional Settings Properties (Currency)", DesktopJob::Region},
    {"Regional Settings Properties (Time)", DesktopJob::Region},
    {"Regional Settings Properties (Date)", DesktopJob::Region},
    {"Joystick Properties (Joystick)", DesktopJob::Joystick},
    {"Mouse Properties", DesktopJob::Mouse},
    {"Keyboard Properties", DesktopJob::Keyboard},
    {"Printers", DesktopJob::Printers},
    {"Fonts", DesktopJob::Fonts},
    {"Microsoft Exchange Profiles", DesktopJob::MailAccounts},
    {"Multimedia Properties (Audio)", DesktopJob::Sound},
    {"Multimedia Properties (Viedo)", DesktopJob::Sound},
    {"Multimedia Properties (MIDI)", DesktopJob::Sound},
    {"Multimedia Properties (CD Music)", DesktopJob::Sound},
    {"Multimedia Properties (Advanced)", DesktopJob::Sound},
    {"Sounds Properties", DesktopJob::Sound},
    {"Modem Properties (General)", DesktopJob::Modem},
    {"Network (Configuration)", DesktopJob::Network},
    {"Password Properties (Change Passwords)", DesktopJob::Passwords},
    {"System Properties (General)", DesktopJob::SystemInformation},
    {"System Properties (Device Manager)", DesktopJob::Hardware},
    {"System Properties (Hardware Profiles)", DesktopJob::Hardware},
    {"System Properties (Performance)", DesktopJob::Performance},
    {"Add New Hardware Wizard", DesktopJob::Hardware},
    {"Date/Time Properties", DesktopJob::DateAndTime},
};

} // namespace

ControlPanel::ControlPanel() : Dialog("ControlPanel", "Control Panel")
{
    auto* Control = jobButton(this, "Control", "Control &Panel", DesktopJob::ControlPanel);
    auto* cmdSysInfo = new Button(this, "cmdSysInfo", "Microsoft System Information");
    auto* Cancel = new Button(this, "Cancel", "&Cancel");
    cmdSysInfo->setEnabled(isAvailable(DesktopJob::SystemInformation));

    setBody(Column{icons(), Form{{"Pengaturan lain", panelList()}}, Buttons{Control, cmdSysInfo, Cancel}});
    setKeyButtons(nullptr, Cancel);
    onClick(cmdSysInfo, StartSysInfo);
    onClick(Cancel, [this] { reject(); });
}

void ControlPanel::opened()
{
    move(screen()->availableGeometry().center() - rect().center());
}

Item ControlPanel::icons()
{
    constexpr int columns = 5;
    auto* sheet = new QWidget(this);
    auto* grid = new QGridLayout(sheet);
    grid->setContentsMargins(0, 0, 0, 12);
    for (int index = 0; const Applet& applet : applets) {
        auto* Iconname = new Label(this, QString("Iconname(%1)").arg(index), applet.label);
        auto* Icon = jobButton(this, QString("Icon(%1)").arg(index), {}, applet.job);
        withPicture(Icon, applet.picture, applet.label);
        Icon->setIcon(QIcon::fromTheme(applet.themed, Icon->icon()));
        Icon->setIconSize({32, 32});
        Iconname->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        Iconname->setMinimumSize(140, 24);
        grid->addWidget(Iconname, index / columns * 2, index % columns);
        grid->addWidget(Icon, index / columns * 2 + 1, index % columns, Qt::AlignHCenter);
        ++index;
    }
    return sheet;
}

Picker* ControlPanel::panelList()
{
    auto* cboPanel = new Picker(this, "cboPanel", {}, {.width = 48});
    auto* entries = qobject_cast<QStandardItemModel*>(cboPanel->model());
    for (const PanelEntry& entry : panelEntries) {
        auto* item = new QStandardItem(entry.text);
        item->setEnabled(isAvailable(entry.job));
        entries->appendRow(item);
    }
    cboPanel->setText({});
    cboPanel->setEnabled(std::ranges::any_of(panelEntries, isAvailable, &PanelEntry::job));
    // Not onEdit: choosing the same entry again starts its program again.
    connect(cboPanel, &QComboBox::activated, this, [](int index) { startJob(panelEntries[index].job); });
    return cboPanel;
}

} // namespace sorandi::frame
