#pragma once

#include "widgets/grid.h"

namespace sorandi {

/// A grid that is filled in like a spreadsheet: what is typed replaces the highlighted cell, and Enter goes on to the
/// next editable one. The cells hold every key as it is typed, so there is never an unfinished entry to be lost.
class EntryGrid : public Grid {
public:
    /// Where the next cell lies.
    enum class Flow { Across, Down };

    /// A cell takes `limit` characters, in capitals. With a limit of one, each key also does what Enter does.
    EntryGrid(QWidget* window, const QString& name, Flow flow, int limit);

    QString cell(const QString& key, int column) const;
    /// Highlights the cell and takes the focus.
    void goTo(const QString& key, int column);

    /// The user changed the cell, which may be half typed.
    std::function<void(const QString& key, int column)> typed;
    /// The user is done with the cell. False keeps the highlight on it.
    std::function<bool(const QString& key, int column)> accepts;

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    int currentColumn() const;
    std::optional<int> editableColumnFrom(int column) const;
    void moveTo(int row, int column);
    void type(const QString& characters);
    void erase(bool wholeCell);
    void write(const QString& text);
    void finishCell();

    Flow m_flow;
    int m_limit;
    /// Whether the next key adds to the cell instead of replacing it.
    bool m_typing = false;
};

} // namespace sorandi
