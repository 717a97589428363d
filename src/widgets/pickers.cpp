#include "widgets/pickers.h"

#include "domain/classes.h"
#include "platform/messages.h"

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
    const QStringList groups = groupsOfClass(db, cmbKelas->text());
    if (groups.isEmpty()) {
        showWarning("Data Siswa di kelas tsb. belum tercatat! Check kembali data Anda!");
        return false;
    }
    cmbPararel->setItems(groups);
    openAndFocus(cmbPararel);
    return true;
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
    if (names != items())
        setItems(names);
}

std::optional<Teacher> TeacherPicker::teacher(Database& db) const
{
    const auto chosen = chosenIndex();
    return chosen ? m_teachers.at(*chosen) : findTeacherByName(db, text());
}

} // namespace sorandi
