/*
 * Runs the pick of a student from a class group for a window that lends its controls through
 * GroupList. Editing the name box fills the grid through listGroup, Enter does the same and takes
 * the first row, and the number picked goes to the caller's function. Whether cmdCetak is enabled
 * serves as shared state: a listing by listGroup disables it, and while it is enabled the name box
 * shows the group in entry order on getting the focus.
 */
#include "reportcard/group_list.h"

#include "domain/roster.h"
#include "widgets/events.h"
#include "widgets/pickers.h"

namespace sorandi::reportcard {
namespace {

void DG4(const GroupList& list, const std::vector<Student>& students)
{
    list.DataGrid4->setCaption("DAFTAR SISWA DI KELAS " + list.cmbKelas->text() + " /PAR : " + list.cmbPararel->text());
    list.DataGrid4->setEntries(gridEntries(students));
    list.DataGrid4->show();
}

} // namespace

bool listGroup(Database& db, const GroupList& list)
{
    const std::vector<Student> students = studentsOfGroup(db, list.cmbKelas->text(), list.cmbPararel->text());
    if (students.empty()) {
        showMessage(" Tidak ada Siswa yang tercatat di Kelas " + list.cmbKelas->text() +
                    " /Pararel : " + list.cmbPararel->text());
        return false;
    }
    list.cmdCetak->setEnabled(false);
    DG4(list, students);
    return true;
}

// The handlers copy the GroupList, which is only a set of pointers to the controls, but keep db by
// reference, so the Database must outlive them.
void connectGroupList(Database& db, const GroupList& list, const std::function<void(const QString& NIS)>& pick)
{
    QWidget::setTabOrder(list.txtNama, list.DataGrid4);
    downIntoList(list.txtNama, list.DataGrid4, [&db, list] { listGroup(db, list); });
    onEdit(list.txtNama, [&db, list] { listGroup(db, list); });
    onFocus(list.txtNama, [&db, list] {
        if (list.cmdCetak->isEnabled())
            DG4(list, studentsInEntryOrder(db, list.cmbKelas->text(), list.cmbPararel->text()));
    });
    // Enter lists again before it picks: a true result means that the grid was filled from a group
    // that is not empty, so front() has a row to take.
    onEnter(list.txtNama, [&db, list, pick] {
        if (listGroup(db, list))
            pick(list.DataGrid4->entries().front().key);
    });
    onPick(list.DataGrid4, [list, pick](const QString& NIS) {
        pick(NIS);
        list.DataGrid4->hide();
    });
    // The focus moves first because the name box may show the list on getting it; hiding the grid
    // earlier could leave it open.
    onKey(list.DataGrid4, Qt::Key_Escape, [list] {
        focusOn(list.txtNama);
        list.DataGrid4->hide();
    });
}

void pickInGroup(Database& db, const GroupList& list, const QString& NIS,
                 const std::function<void(const QString& NIS)>& pick)
{
    const std::vector<Student> group = studentsOfGroup(db, list.cmbKelas->text(), list.cmbPararel->text());
    if (std::ranges::any_of(group, [&](const Student& student) { return student.NIS == NIS; }))
        pick(NIS);
    list.DataGrid4->hide();
}

// The pointers are used unchecked, cmbSemester included, so a caller must have all of these
// controls.
void KosongkanData(const GroupList& list, std::initializer_list<TextBox*> shownBoxes, Picker* cmbSemester)
{
    list.txtNama->clear();
    for (TextBox* box : shownBoxes)
        box->clear();
    for (Picker* picker : {list.cmbKelas, list.cmbPararel, cmbSemester})
        picker->setText({});
    list.DataGrid4->hide();
    openAndFocus(list.cmbKelas);
}

void upperCaseKeyToName(TextBox* txtNama, int& key)
{
    key = upperCasedKey(key);
    if (key == '\r')
        openAndFocus(txtNama);
}

} // namespace sorandi::reportcard
