#pragma once

#include "widgets/dialog.h"

namespace sorandi::frame {

/// Proposes a dated copy of the database beside it, and makes the copy.
class frmDBBackup : public Dialog {
public:
    explicit frmDBBackup(const QString& FileDatabase);

private:
    void makeCopy();
    void refuseTakenName();

    QString m_FileDatabase;
    TextBox* txtFileDB = new TextBox(this, "txtFileDB", {.width = 64});
    Button* OKButton = new Button(this, "OKButton", "&OK");
    Button* CancelButton = new Button(this, "CancelButton", "&Cancel");
    Label* Label2 = new Label(this, "Label2", {}, Label::Style::Hint);
    Label* lblPeringatan = new Label(this, "lblPeringatan", {}, Label::Style::Warning);
    /// Cancel stays disabled until a name is refused; the close box, and Esc with it, lead on at any time.
    Label* lblPetunjuk =
        new Label(this, "lblPetunjuk", "Untuk melanjutkan tanpa backup, tekan Esc atau tombol tutup (×) jendela ini.",
                  Label::Style::Hint);
};

/// Offers the backup, unless the file lies on a network share, or is no plain file (a pipe, a device, a folder), of
/// which no copy can be made.
void backupDB(const QString& FileDatabase);

} // namespace sorandi::frame
