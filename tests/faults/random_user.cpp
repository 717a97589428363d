/*
 * Plays a user who clicks, types and presses keys at random, with choices drawn from a seeded
 * dice. Each call of act makes one move: it answers an open popup, carries on in the focused
 * control, clicks something or presses a key. What the program shows or asks in return comes back
 * through the overridden methods of Driver, which answer at random and complain when a message
 * betrays an internal error. Moves and replies are noted in a short trail, which tells what led to
 * a complaint.
 */
#include "random_user.h"

#include "app/windows.h"
#include "widgets/entry_grid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QtTest/qtestmouse.h>

#include <iostream>

namespace sorandi::test {
namespace {

constexpr int trailLength = 40;
/// After so many steps in one dialog, the user gives up on it.
constexpr int patience = 25;

/// The control of the kit that the widget is, or is a piece of.
template <typename Control>
Control* enclosing(QWidget* widget)
{
    // The climb goes on to the top and the last match wins, so a control nested in another of its
    // kind yields the outer one. Without a match, or for a null widget, the result is null.
    Control* outermost = nullptr;
    for (; widget; widget = widget->parentWidget())
        if (auto* control = dynamic_cast<Control*>(widget))
            outermost = control;
    return outermost;
}

QString nameOf(const QWidget* widget)
{
    // Names beginning with qt_ belong to Qt's own inner widgets and say nothing about the form.
    // The widget or one of its ancestors must bear another name, since nothing else ends the
    // climb.
    while (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
        widget = widget->parentWidget();
    return widget->objectName();
}

/// A user who took every way out would never get far.
bool givesUp(const QWidget& control)
{
    static const QRegularExpression wayOut("exit|keluar|batal|cancel|quit", QRegularExpression::CaseInsensitiveOption);
    const auto* button = qobject_cast<const QPushButton*>(&control);
    // The ampersand marks a shortcut letter and would split the word: "E&xit" has to be read as
    // "Exit".
    return button && button->text().remove('&').contains(wayOut);
}

bool invitesClick(QWidget* widget)
{
    if (!widget->isVisible() || !widget->isEnabled())
        return false;
    // The rows of an item view are not widgets. Clicks on them go to the viewport, whose parent is
    // the view.
    const auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget());
    return qobject_cast<QAbstractButton*>(widget) || qobject_cast<QTabBar*>(widget) ||
           dynamic_cast<PictureBox*>(widget) || dynamic_cast<Field*>(widget) || (view && view->viewport() == widget);
}

/// Where a click does something: on the beginning of an option's text, on a row of a grid.
QPoint spotIn(QWidget* widget, sample::Dice& dice)
{
    QRect area = widget->rect();
    if (qobject_cast<QAbstractButton*>(widget))
        return {std::min(8, area.center().x()), area.center().y()};
    // Usually keeps to the rows that exist: three rows of 20 pixels in a view 200 high leave y
    // from 0 to 59. Without rows the height is 0 and the bottom -1, which is raised to 0 below.
    if (const auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget()); view && dice.chance(0.9))
        area.setHeight(std::min(area.height(), view->model()->rowCount() * view->sizeHintForRow(0)));
    return {dice.between(0, std::max(area.right(), 0)), dice.between(0, std::max(area.bottom(), 0))};
}

} // namespace

RandomUser::RandomUser(const QString& seed, Database& db, Complaint complain)
    : Driver(std::move(complain)), m_db(db), m_dice(seed)
{
    startOn(db);
    rereadDatabase();
}

void RandomUser::act()
{
    mainWindow().setUpdatesEnabled(m_dice.chance(0.02)); // Painting would take most of the time.
    // The mood changes about once in 25 moves, so careful stretches are long enough to complete a
    // form.
    if (m_dice.chance(0.04))
        m_isCareful = !m_isCareful;
    // The popup comes first because it would take the keys meant for the focused control. With a
    // focus, a careless user carries on in 55% of moves, clicks in 27% and presses a key in 18%.
    if (QApplication::activePopupWidget())
        answerPopup();
    else if (QApplication::focusWidget() && m_dice.chance(m_isCareful ? 0.97 : 0.55))
        carryOn();
    else if (m_dice.chance(0.6))
        clickAnything();
    else
        pressAnyKey();
}

void RandomUser::comeTo(const QString& window)
{
    closeDialogs();
    note("opens " + window);
    open(window);
}

void RandomUser::chooseAnyMenuItem()
{
    closeDialogs();
    // The lookahead leaves out items whose names begin with mnuexit, so that this choice does not
    // end the program.
    QList<QAction*> items = mainWindow().menuBar()->findChildren<QAction*>(QRegularExpression("^mnu(?!exit)"));
    const QString item = m_dice.oneOf(items)->objectName();
    note("chooses " + item);
    chooseMenu(item);
}

void RandomUser::closeAllBut(const QString& window)
{
    closeDialogs();
    for (const frame::WindowKind& kind : app::allWindows()) {
        if (ChildWindow* other = mainWindow().findWindow(kind.name); other && kind.name != window) {
            note("closes " + kind.name);
            tools::step([&] { other->close(); });
        }
    }
}

/// Open lists, and the dialogs that are not modal.
void RandomUser::closeDialogs()
{
    // Closing one popup can bring another to the fore, so this asks again until there is none.
    while (QWidget* popup = QApplication::activePopupWidget())
        tools::step([&] { popup->close(); });
    for (const QPointer<QDialog> dialog : mainWindow().findChildren<QDialog*>())
        tools::step([&] { dialog->close(); });
    tools::activate(&mainWindow());
}

qsizetype RandomUser::controlsInFront() const
{
    return std::ranges::count_if(front()->findChildren<QWidget*>(), [](QWidget* widget) {
        return dynamic_cast<Field*>(widget) || dynamic_cast<Button*>(widget) || dynamic_cast<Grid*>(widget);
    });
}

void RandomUser::printed(const Document& document)
{
    note("prints " + document.title);
    m_printingWindows.insert(front()->objectName());
}

void RandomUser::note(const QString& what)
{
    static const bool isShown = qEnvironmentVariableIsSet("SORANDI_TRAIL");
    m_trail << (front() ? front()->objectName() : QString()) + " " + focused() + ": " + what;
    if (isShown)
        std::cerr << qPrintable(m_trail.last()) << '\n';
    // Each call adds one entry, so removing one is enough to keep the trail at its limit.
    if (m_trail.size() > trailLength)
        m_trail.removeFirst();
}

/// Fills in the control that has the focus and confirms it. Where Enter leads nowhere, Tab does.
void RandomUser::carryOn()
{
    // Filling in or confirming may destroy the control, and the guarded pointer then turns null
    // instead of dangling.
    const QPointer<QWidget> control = QApplication::focusWidget();
    fillIn(control);
    hit(control && givesUp(*control) && m_dice.chance(0.8) ? Qt::Key_Tab : Qt::Key_Return);
    // If the focus is still where it was, Enter led nowhere. Only half the time does Tab follow,
    // so the user may also stay and try again.
    if (control && control == QApplication::focusWidget() && m_dice.chance(0.5))
        hit(Qt::Key_Tab);
}

void RandomUser::fillIn(QWidget* control)
{
    // The grid is looked for first, because an editor inside it could also pass for a field and
    // would then be filled in without any moves through the cells.
    if (auto* grid = enclosing<Grid>(control))
        return walkGrid(*grid);
    if (qobject_cast<QRadioButton*>(control) || qobject_cast<QCheckBox*>(control))
        return hit(m_dice.oneOf(std::array{Qt::Key_Space, Qt::Key_Down}));
    auto* field = enclosing<Field>(control);
    if (!field || field->isLocked())
        return;

    const auto* box = dynamic_cast<TextBox*>(field);
    auto* picker = dynamic_cast<Picker*>(field);
    // With the old content selected, typing replaces it instead of adding to it.
    field->selectText();
    if (box && box->echoMode() == QLineEdit::Password)
        return write(m_texts->passwordFor(front()->objectName()));
    if (!field->value().text().isEmpty() && m_dice.chance(0.3))
        return;
    if (dynamic_cast<DatePicker*>(field))
        return write(m_texts->date());
    if (!picker || picker->count() == 0 || (!m_isCareful && m_dice.chance(0.15)))
        return write(m_texts->textFor(nameOf(control)));

    // The first entries are the likeliest to have something behind them in a small school.
    const int index = m_dice.chance(m_isCareful ? 0.6 : 0.2) ? 0 : m_dice.between(0, picker->count() - 1);
    // Entry 0 can also come from the even draw: among four entries it is chosen 70% of the time by
    // a careful user (0.6 + 0.4 / 4) and 40% by a careless one.
    note("chooses " + picker->itemText(index));
    tools::pickEntry(*picker, index);
}

void RandomUser::walkGrid(Grid& grid)
{
    for (int moves = m_dice.between(0, 3); moves > 0; --moves)
        hit(m_dice.oneOf(std::array{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Right}));
    // Grids made for entry are nearly always typed into; in others a stray key now and then is
    // enough.
    if (m_dice.chance(dynamic_cast<EntryGrid*>(&grid) ? 0.9 : 0.15))
        write(m_texts->cell());
}

/// An open list or calendar takes all keys until it is closed.
void RandomUser::answerPopup()
{
    for (int moves = m_dice.between(0, 4); moves > 0; --moves)
        hit(Qt::Key_Down);
    hit(m_dice.chance(0.8) ? Qt::Key_Return : Qt::Key_Escape);
}

void RandomUser::clickAnything()
{
    QList<QWidget*> targets = front()->findChildren<QWidget*>();
    targets.removeIf(std::not_fn(invitesClick));
    if (m_dice.chance(0.6)) // In a form, the few buttons would be lost among the boxes.
        targets.removeIf([](QWidget* widget) { return dynamic_cast<Field*>(widget) != nullptr; });
    // With nothing to click, and now and then anyway, the window itself is the target.
    const QPointer<QWidget> target = targets.isEmpty() || m_dice.chance(0.02) ? front() : m_dice.oneOf(targets);
    if (givesUp(*target) && m_dice.chance(0.6))
        return;
    const QPoint spot = spotIn(target, m_dice);

    note("clicks " + nameOf(target));
    // The focus moves in a step of its own, so whatever the former control does on being left
    // happens before the click. That may hide or destroy the target or open a popup, hence the
    // checks that follow.
    if (target->focusPolicy() & Qt::ClickFocus || enclosing<Grid>(target))
        tools::step([&] { target->setFocus(Qt::MouseFocusReason); });
    const auto stillInvites = [&] { return target && target->isVisible() && !QApplication::activePopupWidget(); };
    if (stillInvites())
        tools::step([&] { QTest::mouseClick(target, Qt::LeftButton, {}, spot); });
    if (stillInvites() && enclosing<Grid>(target) && m_dice.chance(0.7))
        tools::step([&] { QTest::mouseDClick(target, Qt::LeftButton, {}, spot); });
}

void RandomUser::pressAnyKey()
{
    // A key listed more often is drawn more often: F1 has 3 of the 27 places.
    static constexpr Qt::Key keys[] = {
        Qt::Key_F1,     Qt::Key_F1,     Qt::Key_F1,        Qt::Key_F2,   Qt::Key_F2,      Qt::Key_F3,
        Qt::Key_F4,     Qt::Key_F7,     Qt::Key_F8,        Qt::Key_F6,   Qt::Key_Insert,  Qt::Key_Insert,
        Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Space,
        Qt::Key_Return, Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Left, Qt::Key_Right,   Qt::Key_Home,
        Qt::Key_End,    Qt::Key_PageUp, Qt::Key_PageDown};
    if (m_dice.chance(0.1))
        write(m_texts->cell()); // Typed and not confirmed.
    else
        hit(m_dice.oneOf(keys));
}

void RandomUser::hit(Qt::Key key)
{
    // Noted before the key is pressed, so the trail names the window and control that received it,
    // and has the entry even if the program does not survive the key.
    note("presses " + QKeySequence(key).toString());
    press(key);
}

void RandomUser::write(const QString& text)
{
    note("types \"" + text + "\"");
    // Typing nothing would change nothing. Delete removes the text that fillIn has selected and so
    // really empties the field.
    if (text.isEmpty())
        press(Qt::Key_Delete);
    type(text);
}

void RandomUser::show(const Message& message)
{
    static const QRegularExpression ourOwnMistake("Kesalahan internal|no such column|wrong number of values");
    Driver::show(message);
    note("is told: " + message.text);
    // Other messages may be fair replies to odd input, but these phrases point to a mistake in the
    // program or its SQL. The message is already in the trail when the complaint is made.
    if (message.text.contains(ourOwnMistake))
        complain(message.text);
}

bool RandomUser::confirm(const Message& question)
{
    // Questions pass through show as well, so their text is noted and searched for the same
    // phrases.
    show(question);
    const bool yes = m_dice.chance(0.6);
    note(yes ? "says yes" : "says no");
    return yes;
}

std::optional<QString> RandomUser::askText(const Message& prompt, const QString& proposal)
{
    show(prompt);
    // No value means that the prompt was cancelled, which is different from confirming an empty
    // text.
    if (m_dice.chance(0.1))
        return std::nullopt;
    const QString answer = !proposal.isEmpty() && m_dice.chance(0.5) ? proposal : m_texts->textFor(prompt.text);
    note("answers \"" + answer + "\"");
    return answer;
}

std::optional<QString> RandomUser::askFile(const FileRequest& request)
{
    // The title stands in for the prompt, so textFor makes up a path only if the title contains
    // "File" or "Folder".
    return askText({request.title}, request.path);
}

void RandomUser::run(Dialog& dialog)
{
    // The moves are laid down before Driver::run is called at the end. A move may open a further
    // dialog, which comes through here again with its own count of steps.
    inDialog(dialog.objectName(), [&] {
        for (int steps = 0; steps < patience && dialog.isVisible(); ++steps)
            act();
        if (dialog.isVisible())
            tools::step([&] { dialog.close(); });
        // Closing can be refused by the dialog, so it is ended with a rejected result to let the
        // run go on.
        if (dialog.isVisible()) // A few insist on an answer.
            dialog.done(QDialog::Rejected);
    });
    Driver::run(dialog);
}

} // namespace sorandi::test
