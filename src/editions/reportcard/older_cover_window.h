#pragma once

#include "domain/roster.h"
#include "editions/reportcard/older_cover_print.h"
#include "widgets/child_window.h"
#include "widgets/controls.h"
#include "widgets/pickers.h"

namespace sorandi::editions {

/// Asks whether the covers are printed for one student or for a whole class, and opens that window.
class frmPilihanCetakSampul : public ChildWindow {
public:
    explicit frmPilihanCetakSampul(Context& context);

private:
    Option* optPerorangan = new Option(this, "optPerorangan", "Cetak Sampul rapor per orangan");
    Option* optRombongan = new Option(this, "optRombongan", "Cetak sampul rapor per Kelas");
    Button* cmdExit = new Button(this, "cmdExit", "&Batal Mencetak");
};

/// Prints the older cover set of every student of a class and group, each as a document of its own, and gives each
/// student his registration number at the first print.
class frmSampulKelas : public ChildWindow {
public:
    explicit frmSampulKelas(Context& context);

    // The single cover's search, which the window keeps without a name box or a list to show it in.

    /// The students of the chosen class and group whose names begin with `name`, in register order. With none, and
    /// a name other than a single blank, the user is told.
    std::vector<Student> CariSiswa(const QString& name);
    /// Shows the first student of the register who bears exactly this name; warns when there is none.
    void pickByName(const QString& name);
    /// Shows the student's photo, or the note that there is none, beside the logo, and leads to Cetak.
    void TampilkanData(const QString& NIS);

private:
    void opened() override;
    void printGroup();
    /// Shows the logo and the student's photo in their boxes, and hands them on to his cover set.
    CoverSetPictures showPictures(CoverSetPictures pictures);

    Picker* cmbKelas = classPicker(this);
    Picker* cmbPararel = groupPicker(this);
    /// The province's logo, which the cover page prints.
    PictureBox* imgLogo = new PictureBox(this, "imgLogo", {90, 112});
    /// The photo of the student whose set was printed or picked last; its note stays hidden while there is one.
    PhotoBox* photo = new PhotoBox(this, FolderDatabase());
    Button* cmdCetak = new Button(this, "cmdCetak", "&Cetak");
    Button* cmdExit = new Button(this, "cmdExit", "&Exit");
};

} // namespace sorandi::editions
