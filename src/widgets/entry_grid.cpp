#include "widgets/entry_grid.h"

#include <QKeyEvent>
#include <QTableView>

namespace sorandi {

EntryGrid::EntryGrid(QWidget* window, const QString& name, Flow flow, int limit)
    : Grid(window, name), m_flow(flow), m_limit(limit)
{
    view()->setSelectionBehavior(QAbstractItemView::SelectItems);
    view()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view()->installEventFilter(this);
    connect(view()->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { m_typing = false; });
    onEnter(this, [this] { finishCell(); });
}

QString EntryGrid::cell(const QString& key, int column) const
{
    const auto entry = std::ranges::find(entries(), key, &Entry::key);
    return entry == entries().end() ? QString() : entry->cells.value(column);
}

void EntryGrid::goTo(const QString& key, int column)
{
    m_typing = false;
    setCurrentKey(key);
    moveTo(view()->currentIndex().row(), column);
    focusOn(this);
}

bool EntryGrid::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        m_typing = false;
    if (event->type() != QEvent::KeyPress || !currentKey())
        return false;
    const auto& press = *static_cast<QKeyEvent*>(event);
    const bool erases = press.key() == Qt::Key_Backspace || press.key() == Qt::Key_Delete;
    const bool isShortcut = press.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (isShortcut || !(erases || (!press.text().isEmpty() && press.text().front().isPrint())))
        return false;
    runAction(this, [&] { erases ? erase(press.key() == Qt::Key_Delete) : type(press.text()); });
    return true;
}

int EntryGrid::currentColumn() const
{
    return view()->currentIndex().column();
}

std::optional<int> EntryGrid::editableColumnFrom(int column) const
{
    for (; column < std::ssize(columns()); ++column)
        if (columns()[column].editable)
            return column;
    return std::nullopt;
}

void EntryGrid::moveTo(int row, int column)
{
    if (const QModelIndex target = view()->model()->index(row, column); target.isValid())
        view()->setCurrentIndex(target);
}

void EntryGrid::type(const QString& characters)
{
    // A click on a name and then a mark means that row's first mark.
    const auto column = editableColumnFrom(currentColumn());
    if (!column)
        return;
    moveTo(view()->currentIndex().row(), *column);
    const QString kept = m_typing ? cell(currentKey().value(), *column) : QString();
    write((kept + characters.toUpper()).left(m_limit));
    if (m_limit == 1)
        finishCell();
}

void EntryGrid::erase(bool wholeCell)
{
    const QString text = cell(currentKey().value(), currentColumn());
    if (columns()[currentColumn()].editable && !text.isEmpty())
        write(wholeCell ? QString() : text.chopped(1));
}

void EntryGrid::write(const QString& text)
{
    const QString key = currentKey().value();
    setCell(key, currentColumn(), text);
    m_typing = true;
    typed(key, currentColumn());
}

void EntryGrid::finishCell()
{
    m_typing = false;
    const auto key = currentKey();
    const int row = view()->currentIndex().row();
    const int column = currentColumn();
    if (!key || (columns()[column].editable && !accepts(*key, column)))
        return;
    if (m_flow == Flow::Down)
        moveTo(row + 1, column);
    else if (const auto next = editableColumnFrom(column + 1))
        moveTo(row, *next);
    else
        moveTo(row + 1, editableColumnFrom(0).value_or(0));
}

} // namespace sorandi
