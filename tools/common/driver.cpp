/*
 * Works the program's windows from inside its own process. An action looks up its control in the
 * window that front() gives, and sends its keys, clicks or calls within step(), so that the work
 * they queue is done before the next action starts. Keys go to whatever holds the focus at that
 * moment, not to a named control. The main window gets the driver as its printer, so print() is
 * called back in the middle of an action and keeps the documents until they are taken. startOn()
 * has to come before anything that needs the main window.
 */
#include "common/driver.h"

#include "app/menus.h"
#include "app/windows.h"
#include "platform/database.h"
#include "platform/files.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

namespace sorandi::tools {
namespace {

/// An open menu takes the keys without taking the focus.
QWidget* keyReceiver()
{
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        return menu;
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

// The key's place among the entries serves as the model's row, so both must keep the same order.
// Of duplicate keys the first is found.
QModelIndex cellOf(const Grid& grid, const QString& key, int column)
{
    const auto row = std::ranges::find(grid.entries(), key, &Grid::Entry::key);
    if (row == grid.entries().end())
        throw Failure(grid.objectName() + " has no row " + key);
    return grid.view()->model()->index(static_cast<int>(row - grid.entries().begin()), column);
}

} // namespace

Driver::Driver(Complaint complain) : ScriptedUser(std::move(complain)) {}

Driver::~Driver() = default;

void Driver::startOn(Database& db)
{
    m_disks.emplace(AmbilFolder(db.path()));
    // Printer is a private base, so the cast has to be made here: make_unique() could not convert
    // the driver itself.
    m_mainWindow = std::make_unique<frame::MDIForm1>(db, AmbilFolder(db.path()), static_cast<Printer&>(*this),
                                                     app::allWindows());
    app::buildMenus(*m_mainWindow, [this] { m_mainWindow->close(); });
    m_mainWindow->resize(1366, 768);
    m_mainWindow->show();
    activate(m_mainWindow.get());
}

void Driver::stop()
{
    m_mainWindow.reset();
}

void Driver::open(const QString& window)
{
    step([&] { runAction(nullptr, [&] { m_mainWindow->openWindow(window); }); });
}

void Driver::chooseMenu(const QString& item)
{
    // Only the active window's children are searched, so the main window's items are not found
    // while a dialog is active.
    auto* action = QApplication::activeWindow()->findChild<QAction*>(item);
    if (!action || !action->isEnabled())
        throw Failure("the menu item " + item + " cannot be chosen");
    step([&] { action->trigger(); });
}

bool Driver::isOpen(const QString& window) const
{
    const auto isIt = [&](const QWidget* widget) { return widget->isVisible() && widget->objectName() == window; };
    return (m_mainWindow && m_mainWindow->findWindow(window)) ||
           std::ranges::any_of(QApplication::topLevelWidgets(), isIt);
}

void Driver::closeWindow()
{
    // With no dialog or child window open, this is the main window itself.
    QWidget* window = front();
    step([&] { (window->isWindow() ? window : window->parentWidget())->close(); });
}

void Driver::closeWindows()
{
    while (m_mainWindow->frontWindow())
        closeWindow();
}

void Driver::sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // A key is released wherever its press has moved the focus.
    for (const QTest::KeyAction action : {QTest::Press, QTest::Release}) {
        // The receiver is sought anew for the release. Without one, the key is dropped silently.
        if (QWidget* target = keyReceiver())
            step([&] { QTest::simulateEvent(target, action == QTest::Press, key, modifiers, text, false); });
    }
}

void Driver::type(const QString& text)
{
    // Qt's key codes for ASCII letters are those of the capitals: "a" is sent as 0x41 with the
    // text "a". Other letters have no code here and arrive by their text alone.
    for (const QChar letter : text)
        sendKey(letter.unicode() < 0x80 ? letter.toUpper().unicode() : int(Qt::Key_unknown), {}, letter);
}

void Driver::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    sendKey(key, modifiers, key == Qt::Key_Space ? " " : "");
}

void Driver::replaceText(const QString& text)
{
    auto* field = dynamic_cast<Field*>(QApplication::focusWidget());
    if (!field || field->isLocked())
        throw Failure("cannot type \"" + text + "\" into " + focused());
    field->selectText();
    // An empty text sends no letters, so the selection has to be deleted by a key. Otherwise the
    // first letter typed replaces it.
    if (text.isEmpty())
        press(Qt::Key_Delete);
    type(text);
}

void Driver::enter(const QString& text)
{
    replaceText(text);
    press(Qt::Key_Return);
}

void Driver::enterEach(const QStringList& texts)
{
    for (const QString& text : texts)
        enter(text);
}

void Driver::focus(const QString& name)
{
    // Qt ignores setFocus() on a disabled widget and puts it off on a hidden one, so usable() must
    // throw first.
    QWidget* target = usable(name);
    step([&] { target->setFocus(Qt::MouseFocusReason); });
}

void Driver::fill(const QString& name, const QString& text)
{
    focus(name);
    // Types into whatever has the focus by now, which is another control if a focus handler has
    // moved it on.
    replaceText(text);
}

void Driver::enter(const QString& name, const QString& text)
{
    fill(name, text);
    press(Qt::Key_Return);
}

void Driver::choose(const QString& name, const QString& item)
{
    const qsizetype index = items(name).indexOf(item);
    if (index < 0)
        throw Failure(name + " does not offer \"" + item + "\" but: " + items(name).join(", "));
    chooseAt(name, static_cast<int>(index));
}

void Driver::chooseAt(const QString& name, int index)
{
    focus(name);
    // pickEntry() sets the picker from code, which no lock on typing would stop, so the lock is
    // checked here.
    if (isLocked(name))
        throw Failure(name + " is locked");
    pickEntry(*control<Picker>(name), index);
}

void Driver::click(const QString& name)
{
    QWidget* target = usable(name);
    if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        // QAbstractButton::click() does not move the focus as a real click can, and the handlers
        // of the field being left would not run.
        focus(name);
        step([&] { button->click(); });
    } else {
        step([&] { QTest::mouseClick(target, Qt::LeftButton); });
    }
}

void Driver::clickRow(const QString& grid, const QString& key)
{
    focus(grid);
    QTableView* view = control<Grid>(grid)->view();
    const QModelIndex cell = cellOf(*control<Grid>(grid), key, 0);
    // The click goes to a point in the viewport, so the row must be scrolled into view before its
    // rectangle is asked for.
    view->scrollTo(cell);
    step([&] { QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center()); });
}

void Driver::pickRow(const QString& grid, const QString& key)
{
    focus(grid);
    QTableView* view = control<Grid>(grid)->view();
    const QModelIndex cell = cellOf(*control<Grid>(grid), key, 0);
    view->scrollTo(cell);
    // Worked out before the first click, whose handlers may change the rows and leave the index
    // stale.
    const QPoint middle = view->visualRect(cell).center();
    step([&] { QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, middle); });
    step([&] { QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, middle); });
}

void Driver::editCell(const QString& grid, const QString& key, int column, const QString& text)
{
    focus(grid);
    QTableView* view = control<Grid>(grid)->view();
    view->setCurrentIndex(cellOf(*control<Grid>(grid), key, column));
    step([&] { view->edit(view->currentIndex()); });
    // An editor that opens takes the focus, so a focus still on the view means that none did.
    if (QApplication::focusWidget() == view)
        throw Failure("that cell of " + grid + " cannot be edited");
    // Relies on the editor opening with its text selected: at the end of unselected text, Delete
    // would remove nothing.
    press(Qt::Key_Delete);
    type(text);
    press(Qt::Key_Return);
}

void Driver::showTab(const QString& tabs, int index)
{
    step([&] { control<QTabWidget>(tabs)->setCurrentIndex(index); });
}

void Driver::willGivePassword(const QString& gate, const QString& password)
{
    // The script runs later, when the dialog is shown, so it holds its own copy of the password.
    // The dialog must open with the focus in the password's field.
    inDialog(gate, [this, password] { enter(password); });
}

QString Driver::focused() const
{
    // The focus may lie on an inner widget that has no name or one given by Qt, such as a spin
    // box's line edit, so the nearest ancestor with a name of its own is reported.
    for (const QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
            return widget->objectName();
    return {};
}

QString Driver::text(const QString& name) const
{
    QWidget* found = control(name);
    if (const auto* grid = dynamic_cast<Grid*>(found))
        return grid->caption();
    if (const auto* field = dynamic_cast<Field*>(found); field && !dynamic_cast<DatePicker*>(found))
        return field->value().text();
    // A widget without this property gives an empty text, not a Failure.
    return found->property("text").toString();
}

QStringList Driver::items(const QString& picker) const
{
    return control<Picker>(picker)->items();
}

QStringList Driver::rows(const QString& grid) const
{
    QStringList rows;
    for (const Grid::Entry& entry : control<Grid>(grid)->entries())
        rows << entry.cells.join('|');
    return rows;
}

Document Driver::takeDocument()
{
    // The documents and messages are used up even when this throws, so a later check does not see
    // them again.
    std::vector<Document> documents = takeDocuments();
    if (documents.size() != 1)
        throw Failure(QString("%1 documents were printed; messages: ").arg(documents.size()) + takeTexts().join(" / "));
    return std::move(documents.front());
}

void Driver::screenshot(const QString& path) const
{
    settle();
    if (const QWidget* shown = front(); shown && !shown->window()->grab().save(path))
        throw Failure("cannot write " + path);
}

QString Driver::print(const Document& document)
{
    // Comes first, since printing counts as a wait for the user like a dialog. Faults on the sheet
    // are reported, but the document is still kept.
    interrupted();
    for (const QString& text : document.textsOffSheet())
        misprinted(document.title + ": off the sheet: " + text);
    for (const QString& texts : document.overprintedTexts() + document.crowdedTexts())
        misprinted(document.title + ": " + texts);
    m_documents.push_back(document);
    printed(document);
    return document.title;
}

void Driver::interrupted()
{
    if (m_mainWindow && m_mainWindow->context().db.inTransaction())
        complain("a transaction is open while the program waits for its user");
}

QWidget* Driver::front() const
{
    QWidget* active = QApplication::activeWindow();
    // A dialog goes before child windows, but one that has closed and is still active is passed
    // over.
    if (!m_mainWindow || (active && active != m_mainWindow.get() && active->isVisible()))
        return active;
    QWidget* child = m_mainWindow->frontWindow();
    return child ? child : m_mainWindow.get();
}

QWidget* Driver::findControl(const QString& name) const
{
    // Tabs of one window may each have a control of the same name.
    const QList<QWidget*> found = front()->findChildren<QWidget*>(name);
    if (found.isEmpty())
        throw Failure(front()->objectName() + " has no control " + name);
    const auto shown = std::ranges::find_if(found, &QWidget::isVisible);
    // A hidden control is returned if no visible one exists, so that its state can be read and
    // usable() can say that it is hidden.
    return shown == found.end() ? found.front() : *shown;
}

QWidget* Driver::usable(const QString& name) const
{
    QWidget* found = control(name);
    // Qt counts a control as hidden or disabled when its parent is, so a control on a tab that is
    // not shown fails here.
    if (!found->isVisible() || !found->isEnabled())
        throw Failure(name + (found->isVisible() ? " is disabled" : " is hidden"));
    return found;
}

} // namespace sorandi::tools
