#pragma once

#include "widgets/child_window.h"
#include "widgets/dialog.h"

#include <QMainWindow>

#include <span>

class QMdiArea;

namespace sorandi::frame {

/// A child window that the main window can open.
struct WindowKind {
    QString name;
    std::function<ChildWindow*(Context&)> make;
};

/// The maker of a WindowKind for a window built from the context and fixed arguments, e.g.
/// `{"frmNilaiSiswa", makeWindow<ScoreWindow, Edition::Older>}`.
template <typename Window, auto... arguments>
ChildWindow* makeWindow(Context& context)
{
    return new Window(context, arguments...);
}

/// The main window: it carries the menus and the status bar, and holds one child window of each kind.
class MDIForm1 : public QMainWindow {
public:
    MDIForm1(Database& db, const QString& FolderDatabase, Printer& printer, std::span<const WindowKind> kinds);
    ~MDIForm1() override;

    Context& context() { return m_context; }

    /// Opens the window, or brings it to the front when it is open already.
    void openWindow(const QString& name);
    /// Hides the window, opening it first when it is not open. It stays open: openWindow() shows it again.
    void hideWindow(const QString& name);
    /// Null when it is not open; a hidden window is open.
    ChildWindow* findWindow(const QString& name) const;
    /// Null when none is open.
    ChildWindow* frontWindow() const;

    /// Shows a dialog over the main window without waiting for it. It replaces an open one of its kind.
    void showDialog(std::unique_ptr<Dialog> dialog);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Context m_context;
    std::span<const WindowKind> m_kinds;
    QMdiArea* m_area;
};

} // namespace sorandi::frame
