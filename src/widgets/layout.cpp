/*
 * Turns nested descriptions of a window into Qt layouts and sets the Tab order from them. An Item
 * holds a widget, a layout or a Stretch, and box(), makeBar() and Form::grid() place such items in
 * real layouts. Building runs from the inside out: an inner Column or Form makes its layout in its
 * constructor, and the outer one then takes it over. Tab order is a separate pass that walks
 * finished layouts, so it comes after the parts have been laid out.
 */
#include "widgets/layout.h"

#include "widgets/card.h"
#include "widgets/controls.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QTabWidget>

namespace sorandi {
namespace {

constexpr int spacing = 8;
constexpr int lineSpacing = 5;

/// A fixed text of a layout, which may follow the control that it names in and out of sight.
class Caption : public Label {
public:
    explicit Caption(const QString& text) : Label(nullptr, {}, text)
    {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }

    // From here on the control's events pass through eventFilter(). A state set earlier sends no
    // more events, so it is copied at once. Qt also marks a widget that was never shown as hidden,
    // hence the test that someone hid it explicitly.
    void follow(QWidget* control)
    {
        control->installEventFilter(this);
        if (control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide))
            hide();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The ToParent events report the control's own state even while the window is not on
        // screen. A caption without a parent must not be shown, because Qt would open it as a
        // window of its own.
        if (event->type() == QEvent::HideToParent || (event->type() == QEvent::ShowToParent && parentWidget()))
            setVisible(event->type() == QEvent::ShowToParent);
        return false;
    }
};

/// The card of a ButtonBar.
class Bar : public Card {
public:
    using Card::Card;
};

/// A column whose spare height goes below its items and above its bar, unless an item now visible asks for it.
class PackedColumn : public QVBoxLayout {
public:
    // Call once, after the last item was added, because the bar is recognised by being last. With
    // two cards and a bar the count is 3, so the spare height goes to index 2 and the bar moves to
    // 3.
    void finish()
    {
        m_hasBar = count() > 0 && dynamic_cast<Bar*>(itemAt(count() - 1)->widget());
        m_spareIndex = m_hasBar ? count() - 1 : count();
        insertItem(m_spareIndex, new SpareHeight(*this));
    }

    Qt::Orientations expandingDirections() const override
    {
        // With a bar the column asks for height in any case, or the bar could not reach the foot
        // of the window. Without one it asks only on behalf of an item.
        return QVBoxLayout::expandingDirections().setFlag(Qt::Vertical, m_hasBar || itemWantsHeight());
    }

private:
    class SpareHeight : public QSpacerItem {
    public:
        explicit SpareHeight(const PackedColumn& column) : QSpacerItem(0, 0), m_column(column) {}

        Qt::Orientations expandingDirections() const override
        {
            // Worked out at each call, not stored, so the spare room changes sides when a grid
            // above it is shown or hidden.
            return Qt::Orientations().setFlag(Qt::Vertical, !m_column.itemWantsHeight());
        }

    private:
        const PackedColumn& m_column;
    };

    bool itemWantsHeight() const
    {
        // The loop stops before the spare item. Asking that one as well would call back into this
        // method without end.
        for (int index = 0; index < m_spareIndex; ++index)
            if (itemAt(index)->expandingDirections() & Qt::Vertical)
                return true;
        return false;
    }

    bool m_hasBar = false;
    int m_spareIndex = 0;
};

// True for a widget whose horizontal policy lacks the grow flag, such as Fixed. Layouts and
// stretches have no widget and give false.
bool keepsItsWidth(const Item& item)
{
    return item.widget() && !(item.widget()->sizePolicy().horizontalPolicy() & int(QSizePolicy::GrowFlag));
}

// In {"Kelas", a, "Semester", b} the first text follows a and the second follows b. A text
// followed by a layout or a stretch is tied to nothing.
void tieCaptions(const std::vector<Item>& line)
{
    for (std::size_t index = 1; index < line.size(); ++index) {
        auto* caption = dynamic_cast<Caption*>(line[index - 1].widget());
        if (QWidget* control = line[index].widget(); caption && control)
            caption->follow(control);
    }
}

QWidget* makeBar(std::vector<Item> items)
{
    // A leading stretch pushes the items to the right. If the caller placed a Stretch, that one
    // alone decides what stands left and right.
    if (std::ranges::none_of(items, &Item::isStretch))
        items.insert(items.begin(), Stretch{});
    auto* bar = new Bar({}, Row(items).toLayout());
    bar->layout()->setContentsMargins(12, 7, 12, 7);
    // Fixed height keeps the bar from taking a share of the column's spare room.
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return bar;
}

// Declared ahead because the two overloads call each other: widgets lead to their layouts and
// layouts to their widgets.
void collectTabStops(QWidget* widget, std::vector<QWidget*>& stops);

void collectTabStops(QLayout* layout, std::vector<QWidget*>& stops)
{
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem* item = layout->itemAt(index);
        if (item->widget())
            collectTabStops(item->widget(), stops);
        else if (item->layout())
            collectTabStops(item->layout(), stops);
    }
}

void collectTabStops(QWidget* widget, std::vector<QWidget*>& stops)
{
    // The widget itself comes before what it contains. The pages of a tab control are reached
    // through the control, the ones not in front included. A widget with a focus proxy is not
    // searched inside, so it counts as one stop at most.
    if (widget->focusPolicy() & Qt::TabFocus)
        stops.push_back(widget);
    if (auto* tabs = qobject_cast<QTabWidget*>(widget))
        for (int page = 0; page < tabs->count(); ++page)
            collectTabStops(tabs->widget(page), stops);
    else if (widget->layout() && !widget->focusProxy())
        collectTabStops(widget->layout(), stops);
}

} // namespace

Item::Item(const QString& text) : m_content(new Caption(text)) {}

QWidget* Item::widget() const
{
    const auto* widget = std::get_if<QWidget*>(&m_content);
    return widget ? *widget : nullptr;
}

// A layout item hands out the same layout at each call, while any other item gets a new column
// around it each time. Call it once per place in the window.
QLayout* Item::toLayout() const
{
    const auto* layout = std::get_if<QLayout*>(&m_content);
    return layout ? *layout : box(Qt::Vertical, {*this});
}

QLayout* Item::box(Qt::Orientation direction, const std::vector<Item>& items)
{
    auto* column = direction == Qt::Vertical ? new PackedColumn : nullptr;
    QBoxLayout* box = column ? static_cast<QBoxLayout*>(column) : new QHBoxLayout;
    box->setSpacing(spacing);
    for (const Item& item : items) {
        if (item.widget())
            box->addWidget(item.widget());
        else if (auto* const* layout = std::get_if<QLayout*>(&item.m_content))
            box->addLayout(*layout);
        else
            box->addStretch();
    }
    if (column) {
        // Only now is the last item known, which finish() needs to find a bar.
        column->finish();
    } else {
        tieCaptions(items);
        // If no item can grow, a stretch at the end packs them to the left. One growing field or
        // one inner layout is enough to leave it out, and that item then gets the width.
        if (std::ranges::all_of(items, keepsItsWidth))
            box->addStretch();
    }
    return box;
}

Buttons::Buttons(std::initializer_list<Item> buttons) : Item(box(Qt::Horizontal, buttons))
{
    auto* row = static_cast<QBoxLayout*>(toLayout());
    // box() ends a row of fixed-width buttons with a stretch; moving it to the front turns [A, B,
    // stretch] into [stretch, A, B]. An empty list still holds that stretch, so the index is never
    // negative. If a button can grow there is no stretch, and the row stays as it is.
    if (const int last = row->count() - 1; row->itemAt(last)->spacerItem())
        row->insertItem(0, row->takeAt(last));
}

ButtonBar::ButtonBar(std::initializer_list<Item> items) : Item(makeBar(items)) {}

ButtonBar::ButtonBar(std::vector<Item> items) : Item(makeBar(std::move(items))) {}

QLayout* Form::grid(const std::vector<Line>& lines)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(spacing + 2);
    grid->setVerticalSpacing(lineSpacing);
    int columns = 1;
    for (const Line& line : lines)
        columns = std::max(columns, static_cast<int>(line.size()));

    for (int row = 0; const Line& line : lines) {
        for (int column = 0; const Item& item : line) {
            // The last cell is told by its address, not its value. With four columns, the field of
            // a line {"Nama", field} stands in column 1 and spans 4 - 1 = 3.
            const int span = &item == &line.back() ? columns - column : 1;
            if (item.widget())
                grid->addWidget(item.widget(), row, column, 1, span);
            else if (auto* const* layout = std::get_if<QLayout*>(&item.m_content))
                grid->addLayout(*layout, row, column, 1, span);
            // A Stretch adds nothing to the grid but still uses up its column, so it leaves a gap.
            ++column;
        }
        tieCaptions(line);
        ++row;
    }
    // Spare room goes to the right and below, so that labels and fields stay together.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, columns - 1);
    grid->setColumnStretch(columns - 1, 1);
    // The column around the grid takes the spare height, so the lines keep their distance in a
    // tall window.
    return box(Qt::Vertical, {Item(grid)});
}

Group::Group(const QString& title, const Item& content) : Item(new Card(title, Column{content}.toLayout())) {}

Panel::Panel(QWidget* window, const QString& name, QString title) : QWidget(window), m_title(std::move(title))
{
    setObjectName(name);
}

// Call once: Qt does not replace a layout that a widget already has.
Panel* Panel::containing(const Item& content)
{
    setLayout(m_title.isEmpty() ? content.toLayout() : Group(m_title, content).toLayout());
    layout()->setContentsMargins({});
    return this;
}

void addTab(QTabWidget* tabs, const QString& title, QWidget* page)
{
    // The page must have its layout by now, since it is used without a test.
    page->layout()->setContentsMargins({});
    tabs->addTab(page, title);
}

void orderTabsByLayout(QWidget* root)
{
    orderTabs({root});
}

void orderTabs(const std::vector<QWidget*>& parts)
{
    std::vector<QWidget*> stops;
    for (QWidget* part : parts)
        collectTabStops(part, stops);
    // Stops A, B, C are linked as A to B, then B to C. Qt needs both widgets of a pair in the same
    // window, so the parts must already stand in it.
    for (std::size_t index = 1; index < stops.size(); ++index)
        QWidget::setTabOrder(stops[index - 1], stops[index]);
}

QWidget* firstTabStop(QWidget* root)
{
    std::vector<QWidget*> stops;
    collectTabStops(root, stops);
    const auto first = std::ranges::find_if(stops, [&](QWidget* stop) {
        // Visibility is judged relative to the root, so this works before the window is shown and
        // passes over tab pages that are not in front. The tab control itself is skipped in favour
        // of a control on its page.
        return stop->isEnabled() && stop->isVisibleTo(root) && !qobject_cast<QTabWidget*>(stop);
    });
    return first == stops.end() ? nullptr : *first;
}

} // namespace sorandi
