#include "frame/manager/drive_tools.h"

#include "frame/manager/desktop_buttons.h"
#include "frame/manager/file_pane.h"
#include "platform/messages.h"

#include <QLocale>

namespace sorandi::frame {
namespace {

bool isRemovable(const std::optional<Volume>& drive)
{
    return drive && drive->removable;
}

void copyDisk(const std::optional<Volume>& drive)
{
    if (isRemovable(drive))
        startJob(DesktopJob::CopyDisk, drive->device);
    else
        showInformation("Only floppies can\nbe diskcopied!", "DiskCopy Example");
}

/// A fixed disk is not offered for formatting, whatever the answer to the warning.
void formatDisk(const std::optional<Volume>& drive)
{
    if (isRemovable(drive))
        startJob(DesktopJob::FormatDisk, drive->device);
    else
        Prompter::current().confirm({.text = "This drive is NOT a removeable\ndrive! Format this drive?",
                                     .title = "SHFormatDrive Example",
                                     .icon = Icon::Error,
                                     .defaultsToNo = true});
}

} // namespace

Item diskCopyAndFormat(QWidget* window)
{
    auto* Drive1 = new DriveList(window, "Drive1");
    auto* cmdDiskCopy = new Button(window, "cmdDiskCopy", "Diskcopy");
    auto* cmdFormat = new Button(window, "cmdFormat", "Format");
    const auto offerDiskCopy = [=] {
        cmdDiskCopy->setEnabled(isRemovable(Drive1->volume()) && isAvailable(DesktopJob::CopyDisk));
    };
    offerDiskCopy();
    cmdFormat->setEnabled(isAvailable(DesktopJob::FormatDisk));

    onEdit(Drive1, offerDiskCopy);
    onClick(cmdDiskCopy, [=] { copyDisk(Drive1->volume()); });
    onClick(cmdFormat, [=] { formatDisk(Drive1->volume()); });
    return Group{"Diskcopy and Format", Column{Drive1, Row{cmdDiskCopy, cmdFormat}}};
}

Item driveProperties(QWidget* window)
{
    auto* Drive3 = new DriveList(window, "Drive3");
    auto* Command1 = new Button(window, "Command1", "Properties");
    onClick(Command1, [=] {
        if (!TampilkanProperti(Drive3->root()))
            showMessage("Folder tidak ditemukan");
    });
    return Group{"Folder\\File Properties", Column{Drive3, Command1}};
}

Item driveOpener(QWidget* window)
{
    auto* Drive2 = new DriveList(window, "Drive2");
    auto* Command12 = withPicture(new Button(window, "Command12", {}), QStyle::SP_DirOpenIcon, "Buka drive");
    onClick(Command12, [=] {
        if (!openWithDesktop(Drive2->root()))
            showMessage("Periksa PATH Folder yang dimaksud");
    });
    return Group{"Open Drive", Column{Drive2, Command12}};
}

Item diskSpace(QWidget* window)
{
    auto* drvDrive = new DriveList(window, "drvDrive");
    auto* cmdDiskSpace = new Button(window, "cmdDiskSpace", "Free disk space");
    auto* txtSpaceFree = new TextBox(window, "txtSpaceFree", {.width = 20});
    txtSpaceFree->setLocked(true);
    onClick(cmdDiskSpace, [=] {
        const double bytes = SisaRuangDisk(drvDrive->root());
        txtSpaceFree->setText(bytes < 0 ? QString() : sizeText(static_cast<qint64>(bytes)));
        if (bytes < 0)
            showError("Fungsi gagal dilaksanakan!", "Error");
    });
    return Group{"DiskSpace", Column{drvDrive, Row{cmdDiskSpace, txtSpaceFree}}};
}

QString sizeText(qint64 bytes)
{
    return (bytes == 0 ? QString() : QLocale(QLocale::English).toString(bytes)) + " bytes";
}

} // namespace sorandi::frame
