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
//         ButtonBar{cmdCetak, cmdExit},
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
    bool isStretch() const { return std::holds_alternative<Stretch>(m_content); }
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

/// The buttons of a dialog or of one card, in a row at the right.
class Buttons : public Item {
public:
    Buttons(std::initializer_list<Item> buttons);
};

/// The buttons of a window or a tab. The bar ends a Column and keeps to its foot, so it has the same place in every
/// window. Its items stand at the right, except those before a Stretch.
class ButtonBar : public Item {
public:
    ButtonBar(std::initializer_list<Item> items);
    explicit ButtonBar(std::vector<Item> items);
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

/// A white card with a title. Inside another card it is a section of that one, under a rule.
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

/// Adds a page that has been laid out to a tab control. Its cards reach the control's edges.
void addTab(QTabWidget* tabs, const QString& title, QWidget* page);

/// Makes the Tab key walk a widget's controls in the order of its layout.
void orderTabsByLayout(QWidget* root);
/// Makes it walk these controls, or the controls of these panels, one after another, wherever they stand.
void orderTabs(const std::vector<QWidget*>& parts);

/// The first control of a widget's layout that can take the focus; null when none can.
QWidget* firstTabStop(QWidget* root);

} // namespace sorandi
