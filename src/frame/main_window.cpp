#include "frame/main_window.h"

#include "frame/artwork.h"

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

/// A closed window lingers, hidden, until its last handler has returned.
ChildWindow* openContentOf(const QMdiSubWindow* holder)
{
    return holder && !holder->isHidden() ? dynamic_cast<ChildWindow*>(holder->widget()) : nullptr;
}

void bringToFront(QMdiArea& area, QMdiSubWindow* holder)
{
    // A window is hidden for a moment as it gives way, which would push its focus on to the next control.
    if (area.activeSubWindow() != holder)
        area.setFocus();
    holder->showMaximized();
    area.setActiveSubWindow(holder);
}

} // namespace

MDIForm1::MDIForm1(Database& db, const QString& FolderDatabase, Printer& printer, std::span<const WindowKind> kinds)
    : m_context{db, FolderDatabase, printer, [this](const QString& name) { openWindow(name); },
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
    QMdiSubWindow* holder = m_area->addSubWindow(window);
    holder->setWindowIcon(programIcon());
    bringToFront(*m_area, holder);
    window->start();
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
    return openContentOf(m_area->currentSubWindow());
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
    m_area->closeAllSubWindows(); // Some tidy up as they close.
    QMainWindow::closeEvent(event);
}

} // namespace sorandi::frame
