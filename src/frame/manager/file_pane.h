#pragma once

#include "platform/disks.h"
#include "widgets/fields.h"
#include "widgets/grid.h"
#include "widgets/layout.h"

namespace sorandi::frame {

/// A list of the mounted volumes. It is read anew as it drops down, so a disk that was just plugged in is there.
class DriveList : public Picker {
public:
    DriveList(QWidget* window, const QString& name);

    /// No value when the text names no volume that is mounted now.
    std::optional<Volume> volume() const;
    /// The volume's root; empty when there is none.
    QString root() const { return volume().value_or(Volume()).root; }
    void showVolumeOf(const QString& folder);

    void showPopup() override;

private:
    void readVolumes();
};

/// One side of the file manager: a drive, a folder on it, and that folder's files, of which several can be selected.
class FilePane {
public:
    /// The index, 0 for the source and 1 for the destination, ends the names of the controls.
    FilePane(QWidget* window, int index);
    FilePane(const FilePane&) = delete;
    FilePane& operator=(const FilePane&) = delete;

    Item layout() const;

    const QString& folder() const { return m_folder; }
    /// A folder that cannot be read leaves the pane as it is.
    void showFolder(const QString& folder);
    /// Lists the folder again or, if it is gone, the nearest one above it.
    void refresh();

    /// While this is on, the folder itself is the selection and the file list is disabled.
    void selectWholeFolder(bool whole) { lstFile->setEnabled(!whole); }
    /// The full names of the selected files, in the order of the list.
    QStringList DaftarFileTerpilih() const;

private:
    void listFolders();
    void listFiles();

    QString m_folder;
    DriveList* cboDrive;
    TextBox* txtFolder;
    Grid* lstDir;
    Grid* lstFile;
};

} // namespace sorandi::frame
