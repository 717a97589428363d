#pragma once

#include "domain/roster.h"
#include "widgets/fields.h"
#include "widgets/grid.h"

// The steps that most windows begin with: class, parallel group, student, signing teacher.

namespace sorandi {

class Label;

/// Offers the seven class codes.
Picker* classPicker(QWidget* window, const QString& name = "cmbKelas");

/// Empty until offerGroups fills it.
Picker* groupPicker(QWidget* window, const QString& name = "cmbPararel");

/// Enter in the class picker: fills, opens and focuses the group picker. For a class without students it says so,
/// leaves the group picker as it is and returns false.
bool offerGroups(Database& db, const Picker* cmbKelas, Picker* cmbPararel);

/// The same without moving the focus, for a window that has no class to pick.
bool listGroups(Database& db, const QString& Kelas, Picker* cmbPararel);

/// The line that tells how a student is picked from the list beside a name box, the same in every window that has one
/// but for the key that leads from the box into the list: "panah bawah" or "Tab".
Label* studentListHint(QWidget* window, const QString& keyIntoList);

/// Rows of NIS and name, keyed by NIS.
std::vector<Grid::Entry> gridEntries(const std::vector<Student>& students);

/// Rows of NIP and name, keyed by NIP.
std::vector<Grid::Entry> gridEntries(const std::vector<Teacher>& teachers);

/// A list of the teachers' names that knows which of two namesakes was chosen.
class TeacherPicker : public Picker {
public:
    TeacherPicker(QWidget* window, const QString& name) : Picker(window, name, {}, {.width = 30}) {}

    /// Offers everyone in the register; a choice already made stays.
    void offerTeachers(Database& db);
    /// The entry chosen from the list, or else the first teacher with the typed name.
    std::optional<Teacher> teacher(Database& db) const;

private:
    std::vector<Teacher> m_teachers;
};

/// The list beside a name box from which a document's signing teacher is picked. It is hidden until it is offered,
/// and Esc hides it again.
class TeacherGrid : public Grid {
public:
    TeacherGrid(QWidget* window, const QString& name, const QString& caption, const QString& numberTitle,
                const QString& nameTitle);

    /// Shows the list with these teachers.
    void offer(std::vector<Teacher> teachers);
    /// The highlighted row's teacher; no value in an empty list.
    std::optional<Teacher> current() const;
    /// The first one offered whose name begins so, letter case ignored.
    std::optional<Teacher> firstBeginningWith(const QString& typed) const;

    /// A double-click on a row, or Enter: hides the list and hands over that row's teacher.
    friend void onTeacherPick(TeacherGrid* grid, std::function<void(const Teacher&)> handler);

private:
    std::vector<Teacher> m_teachers;
};

} // namespace sorandi
