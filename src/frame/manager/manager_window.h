#pragma once

#include "frame/manager/file_operations.h"
#include "frame/manager/file_pane.h"
#include "widgets/child_window.h"

namespace sorandi::frame {

/// Copies, moves, deletes and opens files, and reaches the desktop's tools, without leaving the program.
class MyManager : public ChildWindow {
public:
    explicit MyManager(Context& context);

private:
    Item sourceSide();
    Item destinationSide();
    Item operations();
    Item addresses();
    Item startButtons();
    Item footer();

    void execute(FileOperation operation);
    bool runWithOptions(FileOperation operation, const QStringList& sources);

    /// A button that does something with the first of what is selected in a pane, or says that nothing is.
    Button* selectionButton(const QString& name, const QString& caption, const FilePane& pane,
                            const QString& nothingSelected, std::function<void(const QString& path)> use);
    void openFile(const QString& path);
    void showSize(const QString& path);

    FilePane m_source{this, 0};
    FilePane m_destination{this, 1};
    CheckBox* chkEntireDir = new CheckBox(this, "chkEntireDir", "Include Entire Directory");
    CheckBox* chkUndo = new CheckBox(this, "chkUndo", "Allow Undo");
    CheckBox* chkShowDlg = new CheckBox(this, "chkShowDlg", "Display Progress Dialog");
    CheckBox* chkRename = new CheckBox(this, "chkRename", "Rename on Collision");
    CheckBox* chkConfirmOp = new CheckBox(this, "chkConfirmOp", "Confirm Operations");
    CheckBox* chkConfirmMkDir = new CheckBox(this, "chkConfirmMkDir", "Confirm Create Directory");
    CheckBox* chkShowFile = new CheckBox(this, "chkShowFile", "Show Name of Each File");
    TextBox* Filesize = new TextBox(this, "Filesize", {.width = 18});
};

} // namespace sorandi::frame
