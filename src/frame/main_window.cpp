#include "frame/main_window.h"

#include "frame/artwork.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QStatusBar>

namespace sorandi::frame {
namespace {

/// The desk on which the child windows lie.
class Desk : public QMdiArea {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(viewport());
        paintBackdrop(painter, viewport()->rect());
    }
};

/// Marks a holder whose window is hidden but open, as hideWindow() leaves it.
const char* const parked = "parked";

/// The frame around a child window.
class Holder : public QMdiSubWindow {
protected:
    void closeEvent(QCloseEvent* event) override
    {
        QMdiSubWindow::closeEvent(event);
        if (event->isAccepted())
            setProperty(parked, false);
    }

    /// A window is hidden for a moment whenever it is maximised, restored or covered. Qt would take that as a reason
    /// to push its focus on to the next control.
    bool focusNextPrevChild(bool next) override { return !isVisible() || QMdiSubWindow::focusNextPrevChild(next); }
};

/// A closed window lingers, hidden, until its last handler has returned; a parked one is hidden and still open.
ChildWindow* openContentOf(const QMdiSubWindow* holder)
{
    const bool open = holder && (!holder->isHidden() || holder->property(parked).toBool());
    return open ? dynamic_cast<ChildWindow*>(holder->widget()) : nullptr;
}

void bringToFront(QMdiArea& area, QMdiSubWindow* holder)
{
    holder->setProperty(parked, false);
    holder->showMaximized();
    area.setActiveSubWindow(holder);
}

} // namespace

MDIForm1::MDIForm1(Database& db, const QString& FolderDatabase, Printer& printer, std::span<const WindowKind> kinds)
    : m_context{db,
                FolderDatabase,
                printer,
                [this](const QString& name) { openWindow(name); },
                [this](const QString& name) { hideWindow(name); },
                [this](const QString& text) { statusBar()->showMessage(text); }},
      m_kinds(kinds), m_area(new Desk)
{
    setObjectName("MDIForm1");
    setWindowTitle("PROGRAM  SORANDI");
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(m_area);
    statusBar()->setSizeGripEnabled(false);
}

MDIForm1::~MDIForm1()
{
    delete m_area; // The children refer to the context, which would otherwise go first.
}

void MDIForm1::openWindow(const QString& name)
{
    if (ChildWindow* open = findWindow(name)) {
        bringToFront(*m_area, static_cast<QMdiSubWindow*>(open->parentWidget()));
        return;
    }
    const auto kind = std::ranges::find(m_kinds, name, &WindowKind::name);
    if (kind == m_kinds.end())
        throw std::logic_error("no window is called " + name.toStdString());

    ChildWindow* window = kind->make(m_context);
    window->setObjectName(name);
    auto* holder = new Holder;
    holder->setAttribute(Qt::WA_DeleteOnClose);
    holder->setWidget(window);
    m_area->addSubWindow(holder);
    holder->setWindowIcon(programIcon());
    bringToFront(*m_area, holder);
    window->start();
}

void MDIForm1::hideWindow(const QString& name)
{
    if (!findWindow(name))
        openWindow(name);
    auto* holder = static_cast<QMdiSubWindow*>(findWindow(name)->parentWidget());
    holder->setProperty(parked, true);
    holder->hide();
}

ChildWindow* MDIForm1::findWindow(const QString& name) const
{
    for (const QMdiSubWindow* holder : m_area->subWindowList())
        if (ChildWindow* window = openContentOf(holder); window && window->objectName() == name)
            return window;
    return nullptr;
}

ChildWindow* MDIForm1::frontWindow() const
{
    const QMdiSubWindow* holder = m_area->currentSubWindow();
    return holder && !holder->isHidden() ? openContentOf(holder) : nullptr;
}

void MDIForm1::showDialog(std::unique_ptr<Dialog> dialog)
{
    for (QDialog* open : findChildren<QDialog*>(dialog->objectName()))
        open->close();
    dialog->setParent(this, dialog->windowFlags());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog.release()->start();
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    // Some windows tidy up as they close, and one with unsaved entries asks first: its "no" keeps the program running.
    const QList<QMdiSubWindow*> holders = m_area->subWindowList(QMdiArea::ActivationHistoryOrder);
    event->setAccepted(std::all_of(holders.rbegin(), holders.rend(),
                                   [](QMdiSubWindow* holder) { return !openContentOf(holder) || holder->close(); }));
}

} // namespace sorandi::frame
