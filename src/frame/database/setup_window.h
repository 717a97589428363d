#pragma once

#include "widgets/dialog.h"

namespace sorandi::frame {

/// Chooses the database file, creating it when asked to, and stores its path. A running program keeps the file
/// that it opened until its next start.
class frmDBSetup : public Dialog {
public:
    frmDBSetup();

private:
    void browse();
    void choose();

    /// The stored path; empty when none has ever been chosen.
    QString m_FileDatabase;
    TextBox* txtFileDB = new TextBox(this, "txtFileDB", {.width = 60});
    Button* cmdBrose = new Button(this, "cmdBrose", "...");
    Button* OKButton = new Button(this, "OKButton", "&OK");
    Button* CancelButton = new Button(this, "CancelButton", "&Cancel");
};

} // namespace sorandi::frame
