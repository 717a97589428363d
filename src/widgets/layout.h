#pragma once

#include <QWidget>

#include <initializer_list>
#include <variant>
#include <vector>

class QTabWidget;

// Layouts that read like the window:
//
//     setBody(Column{
//         Group{"Cetak Data", Form{{"Kelas", cmbKelas}, {"Semester", cmbSemester}}},
//         Buttons{cmdCetak, cmdExit},
//     });
//
// The Tab key walks the controls in the order in which they are written.

namespace sorandi {

/// Empty room that grows.
struct Stretch {};

/// Anything that can stand in a layout: a control, a fixed text, empty room or another layout.
class Item {
public:
    Item(QWidget* widget) : m_content(widget) {}
    Item(const QString& text);
    Item(const char* text) : Item(QString::fromUtf8(text)) {}
    Item(Stretch stretch) : m_content(stretch) {}

    /// Null for an item that is not a single widget.
    QWidget* widget() const;
    /// The item as a layout to be set on a widget.
    QLayout* toLayout() const;

protected:
    explicit Item(QLayout* layout) : m_content(layout) {}

    static QLayout* box(Qt::Orientation direction, const std::vector<Item>& items);

private:
    friend class Form;

    std::variant<QWidget*, QLayout*, Stretch> m_content;
};

/// Items one under another, packed to the top unless one of them (a grid) wants the room.
class Column : public Item {
public:
    Column(std::initializer_list<Item> items) : Item(box(Qt::Vertical, items)) {}
    explicit Column(const std::vector<Item>& items) : Item(box(Qt::Vertical, items)) {}
};

/// Items side by side. Forms, frames and grids share the width; boxes and buttons are packed to the left.
class Row : public Item {
public:
    Row(std::initializer_list<Item> items) : Item(box(Qt::Horizontal, items)) {}
    explicit Row(const std::vector<Item>& items) : Item(box(Qt::Horizontal, items)) {}
};

/// A window's buttons, in a row at the right.
class Buttons : public Item {
public:
    Buttons(std::initializer_list<Item> buttons);
};

/// Lines of cells whose columns align: a label and a field, or several such pairs, or a table of boxes.
/// A fixed text before a control is shown and hidden with it. A short line's last cell takes the remaining columns.
class Form : public Item {
public:
    using Line = std::vector<Item>;

    Form(std::initializer_list<Line> lines) : Item(grid(lines)) {}
    explicit Form(const std::vector<Line>& lines) : Item(grid(lines)) {}

private:
    static QLayout* grid(const std::vector<Line>& lines);
};

/// A titled frame.
class Group : public Item {
public:
    Group(const QString& title, const Item& content);
};

/// A frame that the window shows, hides or enables as a whole. Without a title it draws nothing of its own.
class Panel : public QWidget {
public:
    Panel(QWidget* window, const QString& name, QString title = {});

    /// Returns the panel, so that it can be filled where it stands in the layout.
    Panel* containing(const Item& content);

private:
    QString m_title;
};

/// Adds a page to a tab control.
void addTab(QTabWidget* tabs, const QString& title, const Item& content);

/// Makes the Tab key walk a widget's controls in the order of its layout.
void orderTabsByLayout(QWidget* root);

/// The first control of a widget's layout that can take the focus; null when none can.
QWidget* firstTabStop(QWidget* root);

} // namespace sorandi
