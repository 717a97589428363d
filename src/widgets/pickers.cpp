/*
 * Supplies the pickers and lists by which windows choose a class, a group, a student or a teacher.
 * Both teacher widgets keep the fetched records beside the names they show, and use the chosen
 * position or NIP to get back to the full record. Records and shown rows must therefore be
 * replaced together.
 */
#include "widgets/pickers.h"

#include "domain/classes.h"
#include "platform/messages.h"
#include "widgets/controls.h"

namespace sorandi {

Picker* classPicker(QWidget* window, const QString& name)
{
    return new Picker(window, name, classCodes(), {.width = 12});
}

Picker* groupPicker(QWidget* window, const QString& name)
{
    return new Picker(window, name, {}, {.width = 12});
}

bool offerGroups(Database& db, const Picker* cmbKelas, Picker* cmbPararel)
{
    const bool listed = listGroups(db, cmbKelas->text(), cmbPararel);
    if (listed)
        openAndFocus(cmbPararel);
    return listed;
}

bool listGroups(Database& db, const QString& Kelas, Picker* cmbPararel)
{
    const QStringList groups = groupsOfClass(db, Kelas);
    // Tested before the picker is touched, so a class without groups leaves the earlier list in
    // place.
    if (groups.isEmpty()) {
        showWarning("Data Siswa di kelas tsb. belum tercatat! Check kembali data Anda!");
        return false;
    }
    cmbPararel->setItems(groups);
    return true;
}

Label* studentListHint(QWidget* window, const QString& keyIntoList)
{
    return new Label(window, "lblPetunjukSiswa",
                     "Dari kotak nama, tekan " + keyIntoList +
                         " ke daftar siswa, sorot namanya dengan panah, lalu tekan Enter.",
                     Label::Style::Hint);
}

std::vector<Grid::Entry> gridEntries(const std::vector<Student>& students)
{
    std::vector<Grid::Entry> entries;
    entries.reserve(students.size());
    for (const Student& student : students)
        entries.push_back({student.NIS, {student.NIS, student.Namalengkap}});
    return entries;
}

std::vector<Grid::Entry> gridEntries(const std::vector<Teacher>& teachers)
{
    std::vector<Grid::Entry> entries;
    entries.reserve(teachers.size());
    for (const Teacher& teacher : teachers)
        entries.push_back({teacher.NIP, {teacher.NIP, teacher.NamaGuru}});
    return entries;
}

void TeacherPicker::offerTeachers(Database& db)
{
    m_teachers = allTeachers(db);
    QStringList names;
    for (const Teacher& teacher : m_teachers)
        names << teacher.NamaGuru;
    // The records are renewed in any case, but the list only if a name or the order changed, so
    // that a refresh does not disturb the user's choice. Position n in the list must stay position
    // n in m_teachers.
    if (names != items())
        setItems(names);
}

std::optional<Teacher> TeacherPicker::teacher(Database& db) const
{
    const auto chosen = chosenIndex();
    // Two namesakes at positions 3 and 4 have the same text, and only the position tells them
    // apart. Typed text without a position is looked up in the database by name.
    return chosen ? m_teachers.at(*chosen) : findTeacherByName(db, text());
}

TeacherGrid::TeacherGrid(QWidget* window, const QString& name, const QString& caption, const QString& numberTitle,
                         const QString& nameTitle)
    : Grid(window, name, caption, {{numberTitle, 18}, {nameTitle, 30}})
{
    fixColumnWidths();
    // An explicit hide also keeps the list hidden when its window is shown.
    hide();
    onKey(this, Qt::Key_Escape, [this] { hide(); });
}

void TeacherGrid::offer(std::vector<Teacher> teachers)
{
    m_teachers = std::move(teachers);
    // Reads the member, because the parameter has been moved from.
    setEntries(gridEntries(m_teachers));
    show();
}

std::optional<Teacher> TeacherGrid::current() const
{
    // In an empty grid the key has no value and equals no NIP, so the search runs to the end and
    // no teacher is returned.
    const auto found = std::ranges::find(m_teachers, currentKey(), &Teacher::NIP);
    return found == m_teachers.end() ? std::nullopt : std::optional(*found);
}

std::optional<Teacher> TeacherGrid::firstBeginningWith(const QString& typed) const
{
    for (const Teacher& teacher : m_teachers)
        if (teacher.NamaGuru.startsWith(typed, Qt::CaseInsensitive))
            return teacher;
    return std::nullopt;
}

void onTeacherPick(TeacherGrid* grid, std::function<void(const Teacher&)> handler)
{
    onPick(grid, [grid, handler = std::move(handler)](const QString& NIP) {
        // The picked row is made current first, because current() below finds the teacher by the
        // highlighted key. The handler gets a reference to a temporary copy, which it must not
        // keep after it returns.
        grid->setCurrentKey(NIP);
        grid->hide();
        handler(grid->current().value());
    });
}

} // namespace sorandi
