#include "widgets/grid.h"

#include "widgets/controls.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace sorandi {
namespace {

int pixelsFor(const QWidget& grid, const Grid::Column& column)
{
    constexpr int padding = 16;
    const QFontMetrics metrics = grid.fontMetrics();
    return std::max(metrics.horizontalAdvance('0') * column.width, metrics.horizontalAdvance(column.title)) + padding;
}

/// Keeps the Enter that ends a cell's editing from reaching the grid, which would take it for a pick.
class CellEditor : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool eventFilter(QObject* editor, QEvent* event) override
    {
        const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        return QStyledItemDelegate::eventFilter(editor, event) || key == Qt::Key_Return || key == Qt::Key_Enter;
    }
};

} // namespace

class Grid::Model : public QAbstractTableModel {
public:
    explicit Model(Grid* grid) : QAbstractTableModel(grid), m_grid(grid) {}

    std::vector<Column> columns;
    std::vector<Entry> entries;
    CellHandler cellHandler;

    void reset(const std::function<void()>& change)
    {
        beginResetModel();
        change();
        endResetModel();
    }

    int rowCount(const QModelIndex&) const override { return static_cast<int>(entries.size()); }
    int columnCount(const QModelIndex&) const override { return static_cast<int>(columns.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::TextAlignmentRole)
            return alignment(index.column());
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        return entries[index.row()].cells.value(index.column());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section >= columnCount({}))
            return {};
        if (role == Qt::TextAlignmentRole)
            return alignment(section);
        return role == Qt::DisplayRole ? columns[section].title : QVariant();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const bool editable = index.isValid() && columns[index.column()].editable;
        return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsEditable, editable);
    }

    bool setData(const QModelIndex& index, const QVariant& value, int) override
    {
        const QString before = entries[index.row()].cells.value(index.column());
        const QString key = entries[index.row()].key;
        const QString typed = value.toString();
        const int column = index.column();
        if (typed == before)
            return false;
        showCell(key, column, typed);
        // The handler may show a message or refill the grid, so it waits until the cell's editor has closed.
        const auto decide = [=, this] {
            bool accepted = false;
            runAction(m_grid, [&] { accepted = cellHandler && cellHandler(key, column, typed); });
            if (!accepted)
                showCell(key, column, before);
        };
        QMetaObject::invokeMethod(this, decide, Qt::QueuedConnection);
        return true;
    }

    int rowOf(const QString& key) const
    {
        const auto found = std::ranges::find(entries, key, &Entry::key);
        return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
    }

    void showCell(const QString& key, int column, const QString& text)
    {
        const int row = rowOf(key);
        if (row < 0 || column >= entries[row].cells.size())
            return;
        entries[row].cells[column] = text;
        Q_EMIT dataChanged(index(row, column), index(row, column));
    }

private:
    int alignment(int column) const { return static_cast<int>(columns[column].alignment | Qt::AlignVCenter); }

    Grid* m_grid;
};

Grid::Grid(QWidget* window, const QString& name, const QString& caption, std::vector<Column> columns)
    : QWidget(window), m_caption(new Label(this, {}, {}, Label::Style::Title)), m_view(new QTableView(this)),
      m_model(new Model(this))
{
    setObjectName(name);
    // The grid itself is the Tab stop. Left out of the order, it would still draw the focus to its view.
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_view);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_view->setModel(m_model);
    m_view->setItemDelegate(new CellEditor(this));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setTabKeyNavigation(false);
    m_view->setAlternatingRowColors(true);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 7);
    m_view->horizontalHeader()->setHighlightSections(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(3);
    layout->addWidget(m_caption);
    layout->addWidget(m_view);

    setCaption(caption);
    setColumns(std::move(columns));
}

QString Grid::caption() const
{
    return m_caption->text();
}

void Grid::setCaption(const QString& caption)
{
    m_caption->setText(caption);
    m_caption->setVisible(!caption.isEmpty());
}

const std::vector<Grid::Column>& Grid::columns() const
{
    return m_model->columns;
}

void Grid::setColumns(std::vector<Column> columns)
{
    m_model->reset([&] {
        m_model->columns = std::move(columns);
        m_model->entries.clear();
    });
    const auto widest = std::ranges::max_element(m_model->columns, {}, &Column::width);
    for (int index = 0; const Column& column : m_model->columns) {
        m_view->horizontalHeader()->setSectionResizeMode(index, &column == &*widest ? QHeaderView::Stretch
                                                                                    : QHeaderView::Interactive);
        m_view->setColumnWidth(index++, pixelsFor(*this, column));
    }
    updateGeometry();
}

void Grid::fixColumnWidths()
{
    QHeaderView* header = m_view->horizontalHeader();
    for (int index = 0; index < header->count(); ++index)
        if (header->sectionResizeMode(index) == QHeaderView::Interactive)
            header->setSectionResizeMode(index, QHeaderView::Fixed);
}

const std::vector<Grid::Entry>& Grid::entries() const
{
    return m_model->entries;
}

void Grid::setEntries(std::vector<Entry> entries)
{
    m_model->reset([&] { m_model->entries = std::move(entries); });
    if (!isEmpty())
        setCurrentKey(m_model->entries.front().key);
}

void Grid::setCell(const QString& key, int column, const QString& text)
{
    m_model->showCell(key, column, text);
}

std::optional<QString> Grid::currentKey() const
{
    const int row = m_view->currentIndex().row();
    return row < 0 ? std::nullopt : std::optional(entries()[row].key);
}

void Grid::setCurrentKey(const QString& key)
{
    const QScopedValueRollback byProgram(m_movingHighlight, true);
    if (const int row = m_model->rowOf(key); row >= 0)
        m_view->setCurrentIndex(m_model->index(row, std::max(m_view->currentIndex().column(), 0)));
}

void Grid::clearCurrentCell()
{
    if (const QModelIndex cell = m_view->currentIndex(); cell.flags() & Qt::ItemIsEditable)
        m_model->setData(cell, QString(), Qt::EditRole);
}

QSize Grid::sizeHint() const
{
    constexpr int scrollBar = 24;
    constexpr int height = 130;
    int width = scrollBar;
    for (const Column& column : columns())
        width += pixelsFor(*this, column);
    return {width, height};
}

bool Grid::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonDblClick || !isEmpty())
        return false;
    runAction(this, m_emptyPick);
    return true;
}

void onPick(Grid* grid, const Grid::KeyHandler& handler)
{
    onDoubleClick(grid, handler);
    onEnter(grid, [grid, handler] {
        if (const auto key = grid->currentKey())
            handler(*key);
        else
            grid->m_emptyPick();
    });
}

void onEmptyPick(Grid* grid, Action action)
{
    grid->m_emptyPick = std::move(action);
    grid->m_view->viewport()->installEventFilter(grid);
}

void onDoubleClick(Grid* grid, Grid::KeyHandler handler)
{
    // The double-click is taken, so a cell is edited by a click on the highlighted row, by F2 or by typing.
    grid->m_view->setEditTriggers(QTableView::SelectedClicked | QTableView::EditKeyPressed | QTableView::AnyKeyPressed);
    QObject::connect(grid->m_view, &QTableView::doubleClicked, grid,
                     [grid, handler = std::move(handler)](const QModelIndex& index) {
                         const QString key = grid->entries()[index.row()].key;
                         runAction(grid, [&] { handler(key); });
                     });
}

void onRowClick(Grid* grid, Grid::KeyHandler handler)
{
    QObject::connect(grid->m_view, &QTableView::clicked, grid,
                     [grid, handler = std::move(handler)](const QModelIndex& index) {
                         const QString key = grid->entries()[index.row()].key;
                         runAction(grid, [&] { handler(key); });
                     });
}

void onHighlight(Grid* grid, Grid::KeyHandler handler)
{
    QObject::connect(grid->m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, grid,
                     [grid, handler = std::move(handler)] {
                         if (const auto key = grid->currentKey(); key && !grid->m_movingHighlight)
                             runAction(grid, [&] { handler(*key); });
                     });
}

void onCellEdit(Grid* grid, Grid::CellHandler handler)
{
    grid->m_model->cellHandler = std::move(handler);
    // A user without a mouse types over the highlighted cell.
    grid->m_view->setEditTriggers(grid->m_view->editTriggers() | QTableView::AnyKeyPressed);
}

} // namespace sorandi
