#pragma once

#include "domain/semester.h"
#include "widgets/child_window.h"
#include "widgets/pickers.h"

namespace sorandi::conduct {

/// A window that works on one student at a time, who is picked by class, parallel group, semester and name.
class StudentPickerWindow : public ChildWindow {
protected:
    struct ListColumn {
        QString title;
        int width;
        /// Null for a column that the window fills itself (see DG1).
        QString Student::*shown = nullptr;
    };

    /// What the windows' pickers differ in.
    struct Setup {
        QString caption;
        std::vector<ListColumn> listColumns = {{"NO.INDUK", 12, &Student::NIS},
                                               {"NAMA SISWA", 30, &Student::Namalengkap}};
        /// Takes the class and the group.
        QString listCaption = "DAFTAR SISWA KELAS %1 / %2";
        QStringList semesters = semesterLabels();
        QString groupLabel = "Romb.Belajar";
        QString nameLabel = "Nama Siswa";
        QString numberLabel = "No.Induk Siswa";
    };

    enum class PickedIn { NameBox, List };

    StudentPickerWindow(Context& context, Setup setup);

    /// The boxes of the picker as lines of a form, with the window's own lines between the semester and the name, and
    /// under the name the line that tells how the list is reached.
    std::vector<Form::Line> pickerLines(const std::vector<Form::Line>& between = {}) const;
    /// Puts the window's controls on the left and its grids, the class list among them, on the right.
    void layOut(const Item& controls, const Item& grids, Button* action, Button* exit);

    /// The window's own step after a pick.
    virtual void studentPicked(PickedIn where) = 0;
    /// The name box has got the focus.
    virtual void offerStudents();
    /// Empties the name and the number, and hides the class list.
    virtual void dropPick();
    /// Picks nobody, and leaves the name as it is typed.
    void forgetPick();
    /// For a window that stores or prints records under the class and group: a change of either drops the pick.
    void tiePickToGroup();

    /// No value before a pick.
    const std::optional<Student>& student() const { return m_student; }
    std::vector<Student> classList() const;
    /// `own` holds, for each student, the cells of the columns that the window fills itself, in their order.
    void DG1(std::vector<Student> students, const std::vector<QStringList>& own = {});

    Picker* cmbKelas = classPicker(this);
    Picker* cmbPararel = groupPicker(this);
    Picker* cmbSemester = new Picker(this, "cmbSemester", {}, {.width = 14});
    TextBox* txtNama = new TextBox(this, "txtNama", {.width = 42});
    TextBox* txtNIS = new TextBox(this, "txtNIS", {.width = 16});
    Grid* DataGrid1 = new Grid(this, "DataGrid1");
    /// Tells the one way from the name box into the list, the same in every window of the picker: the name box has no
    /// key of its own but Enter.
    Label* lblPetunjukSiswa = studentListHint(this, "Tab");

private:
    void pick(const std::optional<QString>& NIS, PickedIn where);

    Setup m_setup;
    std::vector<Student> m_listed;
    std::optional<Student> m_student;
};

} // namespace sorandi::conduct
