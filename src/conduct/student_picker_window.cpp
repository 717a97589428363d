/*
 * Carries the steps shared by windows that work on one student. Class and group select the
 * students that DG1() lists and keeps in m_listed. A pick, by Enter in the name box or from the
 * list, looks the number up there, sets m_student and hands over to the window's studentPicked().
 * dropPick() undoes this, and windows override it to clear what they show besides.
 */
#include "conduct/student_picker_window.h"

namespace sorandi::conduct {

StudentPickerWindow::StudentPickerWindow(Context& context, Setup setup)
    : ChildWindow(context, setup.caption), m_setup(std::move(setup))
{
    std::vector<Grid::Column> columns;
    for (const ListColumn& column : m_setup.listColumns)
        columns.push_back({column.title, column.width});
    DataGrid1->setColumns(columns);
    DataGrid1->fixColumnWidths();
    DataGrid1->hide();
    cmbSemester->setItems(m_setup.semesters);
    txtNIS->setLocked(true);
    txtNIS->setFocusPolicy(Qt::ClickFocus);

    onEnter(cmbKelas, [this] { offerGroups(db(), cmbKelas, cmbPararel); });
    focusChain({cmbPararel, cmbSemester, txtNama});
    onFocus(txtNama, [this] { offerStudents(); });
    // Takes the highlighted row, not the typed text; with no row highlighted nothing is picked.
    onEnter(txtNama, [this] { pick(DataGrid1->currentKey(), PickedIn::NameBox); });
    onPick(DataGrid1, [this](const QString& NIS) { pick(NIS, PickedIn::List); });
}

std::vector<Form::Line> StudentPickerWindow::pickerLines(const std::vector<Form::Line>& between) const
{
    std::vector<Form::Line> lines = {{"Kelas", cmbKelas}, {m_setup.groupLabel, cmbPararel}, {"Semester", cmbSemester}};
    lines.insert(lines.end(), between.begin(), between.end());
    lines.push_back({m_setup.nameLabel, txtNama});
    lines.push_back({m_setup.numberLabel, txtNIS});
    lines.push_back({lblPetunjukSiswa});
    return lines;
}

void StudentPickerWindow::layOut(const Item& controls, const Item& grids, Button* action, Button* exit)
{
    // The left side keeps its width, so that nothing moves when a grid comes or goes.
    Panel* left = (new Panel(this, {}))->containing(controls);
    left->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    Panel* right = (new Panel(this, {}))->containing(grids);
    right->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setBody(Column{Row{left, right}, ButtonBar{action, exit}});
    // The Tab key reaches the buttons from the controls, before the grids.
    orderTabs({left, action, exit, right});
    // Has to follow orderTabs(), so that Tab in the name box leads to the class list, as the hint
    // under it says.
    setTabOrder(txtNama, DataGrid1);
}

void StudentPickerWindow::offerStudents()
{
    DG1(classList());
}

void StudentPickerWindow::dropPick()
{
    m_student.reset();
    clearAll({txtNIS, txtNama});
    DataGrid1->hide();
}

void StudentPickerWindow::forgetPick()
{
    m_student.reset();
    txtNIS->clear();
}

void StudentPickerWindow::tiePickToGroup()
{
    onEdit(cmbKelas, [this] { dropPick(); });
    onEdit(cmbPararel, [this] { dropPick(); });
    onEnter(cmbKelas, [this] {
        if (offerGroups(db(), cmbKelas, cmbPararel))
            dropPick(); // The new list of groups has emptied the group's text.
    });
}

std::vector<Student> StudentPickerWindow::classList() const
{
    return studentsOfGroup(db(), cmbKelas->text(), cmbPararel->text());
}

void StudentPickerWindow::DG1(std::vector<Student> students, const std::vector<QStringList>& own)
{
    m_listed = std::move(students);
    std::vector<Grid::Entry> entries;
    for (std::size_t row = 0; row < m_listed.size(); ++row) {
        const Student& listed = m_listed[row];
        entries.push_back({listed.NIS, {}});
        // Counts only the columns without a member pointer. If the second and fourth of four
        // columns are such, they take cells 0 and 1 of the student's entry in `own`. A missing
        // cell stays empty, but a missing entry throws.
        qsizetype next = 0;
        for (const ListColumn& column : m_setup.listColumns)
            entries.back().cells << (column.shown ? listed.*column.shown : own.at(row).value(next++));
    }
    // A row highlighted in the open list is still the one that Enter in the name box takes.
    const std::optional<QString> highlighted = DataGrid1->isVisible() ? DataGrid1->currentKey() : std::nullopt;
    DataGrid1->setCaption(m_setup.listCaption.arg(cmbKelas->text(), cmbPararel->text()));
    // Replaces the rows, which is why the highlighted key was read before this and is set again
    // after it.
    DataGrid1->setEntries(std::move(entries));
    DataGrid1->show();
    if (highlighted)
        DataGrid1->setCurrentKey(*highlighted);
}

void StudentPickerWindow::pick(const std::optional<QString>& NIS, PickedIn where)
{
    const auto found = std::ranges::find(m_listed, NIS, &Student::NIS);
    // After a pick the list is hidden while m_listed keeps its students, so another Enter in the
    // name box must not pick again.
    if (found == m_listed.end() || DataGrid1->isHidden())
        return;
    m_student = *found;
    txtNIS->setText(m_student->NIS);
    txtNama->setText(m_student->Namalengkap);
    // Hidden before studentPicked() runs, so a window that shows the list again from there keeps
    // it open.
    DataGrid1->hide();
    // A student whose records could not be read must not stay picked beside those of the one before.
    if (!runAction(this, [&] { studentPicked(where); }))
        dropPick();
}

} // namespace sorandi::conduct
