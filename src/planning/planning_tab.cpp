/*
 * Gives the planning tabs their common cycle of reading, editing and saving, while derived tabs
 * supply the fields, rows and checks. Adding and changing both go through openFields, which
 * unlocks the fields and remembers their first values. Cancelling compares against those values
 * before browse reads the list again and locks everything. Saving goes through storeBehindGate,
 * and setEditing reports each switch between reading and editing to the window.
 */
#include "planning/planning_tab.h"

#include "access/gates.h"

namespace sorandi::planning {

PlanningTab::PlanningTab(const Host& host) : QWidget(host.window), m_host(host)
{
    onClick(cmdSimpan, [this] { save(); });
    onClick(cmdBatal, [this] {
        if (mayDiscard())
            cancel();
    });
    bindKey(host.window, Qt::Key_F1, cmdSimpan);
    bindKey(host.window, Qt::Key_Escape, cmdBatal);
    setAllEnabled({cmdSimpan, cmdBatal}, false);
}

void PlanningTab::setEditing(bool editing)
{
    setAllEnabled({cmdSimpan, cmdBatal}, editing);
    if (editing)
        m_host.context.showStatus({}); // "Data sudah disimpan." is no longer true.
    // The window hears only of a real switch, as browse passes false even when nothing was being
    // edited. m_editing already has its new value by then, because the window's handler asks
    // isEditing.
    if (std::exchange(m_editing, editing) != editing)
        m_host.editingChanged();
}

bool PlanningTab::accepted(const Verdict& verdict)
{
    if (verdict) {
        showInformation(verdict->reason);
        returnTo(*verdict);
    }
    return !verdict;
}

bool PlanningTab::storeBehindGate(const QString& KodeMP, const Verdict& check, const std::function<Verdict()>& store)
{
    // The chain stops at the first failure: a refused check never reaches the password, and a
    // failed password never reaches store. The verdict of store is shown as well, since it can
    // still refuse.
    if (!accepted(check) || !access::passSubjectGate(db(), KodeMP) || !accepted(store()))
        return false;
    m_host.context.showStatus("Data sudah disimpan.");
    return true;
}

ListTab::ListTab(const Host& host, const QString& gridName, std::vector<Grid::Column> columns)
    : PlanningTab(host), grid(new Grid(this, gridName, {}, std::move(columns)))
{
    onHighlight(grid, [this](const QString& key) { showRow(key); });
    onPick(grid, [this](const QString&) { cmdUbah->click(); });
    onKey(grid, Qt::Key_Delete, [this] { cmdHapus->click(); });
    onClick(cmdBaru, [this] { openFields(true, [this] { startAdding(); }); });
    onClick(cmdUbah, [this] {
        showRow(currentKey());
        openFields(false, [this] { startChanging(); });
    });
    onClick(cmdHapus, [this] { remove(currentKey().value()); });
    bindKey(host.window, Qt::Key_Insert, cmdBaru);
    bindKey(host.window, Qt::Key_F2, cmdUbah);
}

void ListTab::showCourse(const std::optional<Course>& course)
{
    m_course = course;
    browse(std::nullopt);
}

void ListTab::takeFocus()
{
    grid->isEmpty() ? focusOn(cmdBaru) : focusOn(grid);
}

void ListTab::browse(const std::optional<QString>& key)
{
    // readEntries runs only with a course, so it can call course() without a check.
    grid->setEntries(m_course ? readEntries() : std::vector<Grid::Entry>());
    if (key)
        grid->setCurrentKey(*key);
    grid->setEnabled(true);
    cmdBaru->setEnabled(hasCourse());
    setAllEnabled({cmdUbah, cmdHapus}, !grid->isEmpty());
    setAllLocked(fields(), true);
    setEditing(false);
    showRow(currentKey());
}

void ListTab::cancel()
{
    // browse has to come first, because it enables the grid again and a disabled widget cannot
    // take the focus.
    browse(currentKey());
    takeFocus();
}

void ListTab::openFields(bool adding, const Action& start)
{
    m_adding = adding;
    setAllLocked(fields(), false);
    setAllEnabled({grid, cmdBaru, cmdUbah, cmdHapus}, false);
    setEditing(true);
    start();
    // Taken after start has filled the fields, so that values it puts there do not count as typed.
    // Opening a row and cancelling at once asks nothing.
    m_valuesAtStart = fieldValues();
}

std::vector<Value> ListTab::fieldValues() const
{
    std::vector<Value> values;
    for (const Field* field : fields())
        values.push_back(field->value());
    return values;
}

bool ListTab::passDeletionGate(const QString& KodeMP)
{
    return access::passSubjectGate(db(), KodeMP, "Password Tidak Syah, Data tidak di Hapus");
}

} // namespace sorandi::planning
