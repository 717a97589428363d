#pragma once

#include "reportcard/cover/cover_print.h"
#include "reportcard/page_chooser.h"
#include "widgets/child_window.h"
#include "widgets/pickers.h"

namespace sorandi::reportcard {

/// Prints the cover of a student's report card, the school's profile and the student's identity page.
class frmSampul : public ChildWindow {
public:
    explicit frmSampul(Context& context);

    /// An older search, which no control starts: lists the group's students whose names begin with the name box's
    /// text and shows the first of them. With none, and a name other than a single blank, the user is told.
    void CariSiswa();

private:
    bool hasLogos() const { return !m_schoolLogo.isNull() && !m_nationalEmblem.isNull(); }
    void connectStudentList();
    std::vector<Student> chosenGroup() const;
    /// What a print is named after, besides the student: "kelas 11/IPA A".
    QString chosenClass() const;
    void DG1(const std::vector<Student>& students);
    /// No key stands for an empty list.
    void pick(const std::optional<QString>& NIS, QWidget* next);
    void TampilkanData(const Student& student);

    Cover cover();
    void printChosenPage();
    void printIdentity();

    Picker* cmbKelas = classPicker(this);
    Picker* cmbPararel = groupPicker(this);
    TextBox* txtNama = new TextBox(this, "txtNama", {.width = 36});
    TextBox* txtNIS = new TextBox(this, "txtNIS", {.width = 15});
    DatePicker* DTPicker1 = new DatePicker(this, "DTPicker1");
    PhotoBox* photo = new PhotoBox(this, FolderDatabase());
    Label* txtNoLogoSekolah = new Label(this, "txtNoLogoSekolah", {}, Label::Style::Warning);
    PageChooser* cmbHalCetak = new PageChooser(this, 20);
    Button* cmdCetak = new Button(this, "cmdCetak", "&Cetak");
    Button* cmdExit = new Button(this, "cmdExit", "&Exit");
    Grid* DataGrid1 = new Grid(this, "DataGrid1", {}, {{"NO.INDUK", 15}, {"NAMA SISWA", 40}});

    QImage m_schoolLogo;
    QImage m_nationalEmblem;
    /// Empty until a student is picked.
    Student m_picked;
};

} // namespace sorandi::reportcard
