/*
 * Fills the drive list, the folder list and the file list of a pane and keeps them in step with
 * one current folder. Picking a drive or a folder leads to showFolder, which alone sets m_folder
 * and then refills both lists; refresh ends there too. The drive list stores no volumes: it finds
 * the chosen one again by comparing its text with the captions of those mounted at that moment.
 */
#include "frame/manager/file_pane.h"

#include <QDir>
#include <QTableView>

namespace sorandi::frame {
namespace {

// The caption is also the key by which volume() finds its volume, so every caption has to be made
// here.
QString captionOf(const Volume& volume)
{
    return volume.label.isEmpty() ? volume.root : volume.root + " [" + volume.label + "]";
}

QString indexed(const QString& name, int index)
{
    return QString("%1(%2)").arg(name).arg(index);
}

bool canList(const QString& folder)
{
    const QFileInfo info(folder);
    return isReachable(folder) && info.isDir() && info.isReadable();
}

std::vector<Grid::Entry> entriesOf(const QString& folder, QDir::Filters kind)
{
    std::vector<Grid::Entry> entries;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(kind, QDir::Name | QDir::IgnoreCase))
        entries.push_back({entry.filePath(), {entry.fileName()}});
    return entries;
}

} // namespace

DriveList::DriveList(QWidget* window, const QString& name) : Picker(window, name, {}, {.width = 22})
{
    readVolumes();
    setText(itemText(0));
}

std::optional<Volume> DriveList::volume() const
{
    const std::vector<Volume> volumes = mountedVolumes();
    const auto found = std::ranges::find(volumes, text(), captionOf);
    return found == volumes.end() ? std::nullopt : std::optional(*found);
}

void DriveList::showVolumeOf(const QString& folder)
{
    // Mounts can nest, so the longest matching root wins: between "/" and "/home", the second has
    // 5 characters to 1. With no match the text becomes empty.
    Volume nearest;
    for (const Volume& volume : mountedVolumes())
        if (liesIn(folder, volume.root) && volume.root.size() > nearest.root.size())
            nearest = volume;
    setText(captionOf(nearest));
}

void DriveList::showPopup()
{
    readVolumes();
    Picker::showPopup();
}

void DriveList::readVolumes()
{
    QStringList captions;
    for (const Volume& volume : mountedVolumes())
        captions << captionOf(volume);
    refill(captions);
}

FilePane::FilePane(QWidget* window, int index)
    : cboDrive(new DriveList(window, indexed("cboDrive", index))),
      txtFolder(new TextBox(window, indexed("txtFolder", index))),
      lstDir(new Grid(window, indexed("lstDir", index), {}, {{"Folder", 16}})),
      lstFile(new Grid(window, indexed("lstFile", index), {}, {{"File", 16}}))
{
    txtFolder->setLocked(true);
    txtFolder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    lstFile->view()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstFile->view()->setTextElideMode(Qt::ElideMiddle); // Backups differ only at the end of their names.

    onEdit(cboDrive, [this] {
        if (cboDrive->chosenIndex())
            showFolder(cboDrive->root());
    });
    // Text that names no mounted volume gives an empty root. showFolder refuses that and puts the
    // current volume's caption back.
    onEnter(cboDrive, [this] { showFolder(cboDrive->root()); });
    onPick(lstDir, [this](const QString& folder) { showFolder(folder); });
    showFolder(cboDrive->root());
}

Item FilePane::layout() const
{
    return Column{Row{cboDrive, txtFolder}, Row{lstDir, lstFile}};
}

void FilePane::showFolder(const QString& folder)
{
    if (canList(folder)) {
        // Links are resolved, so the parent that listFolders derives from this path is the real
        // one.
        m_folder = QFileInfo(folder).canonicalFilePath();
        txtFolder->setText(m_folder);
        txtFolder->end(false);
        listFolders();
        listFiles();
    }
    cboDrive->showVolumeOf(m_folder);
}

void FilePane::refresh()
{
    // If /media/usb/a is gone, /media/usb is tried and then /media. The climb ends at "/", whose
    // size is 1.
    QString folder = m_folder;
    while (folder.size() > 1 && !canList(folder))
        folder = QFileInfo(folder).path();
    showFolder(folder);
}

QStringList FilePane::DaftarFileTerpilih() const
{
    if (!lstFile->isEnabled())
        return {m_folder};
    QModelIndexList rows = lstFile->view()->selectionModel()->selectedRows();
    // Qt promises no order for selected rows. Each row number also serves as the index into the
    // entries.
    std::ranges::sort(rows, {}, &QModelIndex::row);
    QStringList files;
    for (const QModelIndex& row : rows)
        files << lstFile->entries()[row.row()].key;
    return files;
}

void FilePane::listFolders()
{
    std::vector<Grid::Entry> folders = entriesOf(m_folder, QDir::Dirs | QDir::NoDotAndDotDot);
    // The root is its own parent, so it gets no ".." entry.
    if (const QString parent = QFileInfo(m_folder).path(); parent != m_folder && isReachable(parent))
        folders.insert(folders.begin(), {parent, {".."}});
    lstDir->setEntries(std::move(folders));
    lstDir->view()->clearSelection(); // A highlighted subfolder would pass for the pane's own folder.
}

void FilePane::listFiles()
{
    lstFile->setEntries(entriesOf(m_folder, QDir::Files));
    lstFile->view()->clearSelection(); // Nothing is ever deleted that the user did not select.
}

} // namespace sorandi::frame
