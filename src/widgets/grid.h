#pragma once

#include "widgets/events.h"

#include <QStringList>

#include <optional>
#include <vector>

class QLabel;
class QTableView;

namespace sorandi {

/// A captioned table whose rows carry keys. A pick hands over the key, never a name, because names are not unique.
class Grid : public QWidget {
public:
    struct Column {
        QString title;
        /// In characters. The widest column takes what room is left.
        int width = 12;
        bool editable = false;
        /// Of the title and the cells.
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    /// A read-only column whose title and cells are centred.
    static Column centred(const QString& title, int width) { return {title, width, false, Qt::AlignHCenter}; }

    struct Entry {
        QString key;
        QStringList cells;
    };

    Grid(QWidget* window, const QString& name, const QString& caption = {}, std::vector<Column> columns = {});

    QString caption() const;
    void setCaption(const QString& caption);
    const std::vector<Column>& columns() const;
    /// Also empties the grid.
    void setColumns(std::vector<Column> columns);
    /// Keeps the user from dragging the present columns wider or narrower.
    void fixColumnWidths();

    const std::vector<Entry>& entries() const;
    /// The first row becomes the current one.
    void setEntries(std::vector<Entry> entries);
    bool isEmpty() const { return entries().empty(); }
    /// Changes one cell and leaves the highlight where it is.
    void setCell(const QString& key, int column, const QString& text);

    /// The highlighted row's key; no value in an empty grid.
    std::optional<QString> currentKey() const;
    void setCurrentKey(const QString& key);
    /// Empties the current cell as an edit by the user would. Nothing happens in a column that is not editable.
    void clearCurrentCell();

    QTableView* view() const { return m_view; }
    QSize sizeHint() const override;

    using KeyHandler = std::function<void(const QString& key)>;

    /// A double-click on a row, or Enter. Nothing happens in an empty grid.
    friend void onPick(Grid* grid, const KeyHandler& handler);
    /// A double-click or Enter in a grid that has onPick() but no rows, for a window that answers it with a message.
    friend void onEmptyPick(Grid* grid, Action action);
    /// A double-click alone, for a window in which Enter means something else.
    friend void onDoubleClick(Grid* grid, KeyHandler handler);
    /// A single click on a row, for a window in which a click chooses and a double-click does more.
    friend void onRowClick(Grid* grid, KeyHandler handler);
    /// The user moved the highlight to another row.
    friend void onHighlight(Grid* grid, KeyHandler handler);

    /// Typing in an editable cell, by keys alone, or after a click or F2. Returns whether the typed text was accepted;
    /// if not, or after a failure, the cell returns to what it held.
    using CellHandler = std::function<bool(const QString& key, int column, const QString& text)>;
    friend void onCellEdit(Grid* grid, CellHandler handler);

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    class Model;

    QLabel* m_caption;
    QTableView* m_view;
    Model* m_model;
    Action m_emptyPick = [] {};
    bool m_movingHighlight = false;
};

} // namespace sorandi
