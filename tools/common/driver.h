#pragma once

#include "common/scripted_user.h"
#include "frame/main_window.h"
#include "platform/disks.h"
#include "printing/output.h"

namespace sorandi::tools {

/// Works the real windows with keys and clicks, as a user would, and receives what they print.
/// Controls are named as in their window and sought in the dialog or child window that is in front.
/// What a user could not do (press a disabled button, type into a hidden box) is thrown as a Failure.
class Driver : public ScriptedUser, private Printer {
public:
    explicit Driver(Complaint complain);
    ~Driver() override;

    /// Shows the main window, 1366 x 768, on this database. The file manager is confined to the database's folder.
    void startOn(Database& db);
    frame::MDIForm1& mainWindow() const { return *m_mainWindow; }
    DiskSandbox& disks() { return *m_disks; }

    /// Opens a child window directly, past any gate of its menu item.
    void open(const QString& window);
    void chooseMenu(const QString& item);
    bool isOpen(const QString& window) const;
    /// The close box of the window in front.
    void closeWindow();
    /// That of every child window.
    void closeWindows();

    /// Into the control that has the focus.
    void type(const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Replaces the focused control's text and presses Enter. A date picker takes "dd/mm/yyyy".
    void enter(const QString& text);
    /// One enter() after another, following the window's Enter chain.
    void enterEach(const QStringList& texts);

    void focus(const QString& name);
    /// Moves to the control and replaces its text, without Enter.
    void fill(const QString& name, const QString& text);
    /// Moves to the control, replaces its text and presses Enter.
    void enter(const QString& name, const QString& text);
    /// Chooses an entry from a picker's list, without Enter.
    void choose(const QString& name, const QString& item);
    void chooseAt(const QString& name, int index);
    /// A button, an option, a check box, a picture.
    void click(const QString& name);
    /// A single click on the grid's row with this key.
    void clickRow(const QString& grid, const QString& key);
    /// A double-click on the grid's row with this key.
    void pickRow(const QString& grid, const QString& key);
    void editCell(const QString& grid, const QString& key, int column, const QString& text);
    void showTab(const QString& tabs, int index);
    /// Scripts the next dialog, a gate: types the password and presses Enter.
    void willGivePassword(const QString& gate, const QString& password);

    /// The name of the control that has the focus.
    QString focused() const;
    /// Of a box, picker, date picker, label or button; a grid's caption.
    QString text(const QString& name) const;
    QStringList items(const QString& picker) const;
    /// One text for each row of a grid, its cells joined by "|".
    QStringList rows(const QString& grid) const;
    bool isEnabled(const QString& name) const { return control(name)->isEnabled(); }
    bool isVisible(const QString& name) const { return control(name)->isVisible(); }
    bool isLocked(const QString& name) const { return control<Field>(name)->isLocked(); }

    /// Throws when the window in front has no such control.
    template <typename Control = QWidget>
    Control* control(const QString& name) const
    {
        return &dynamic_cast<Control&>(*findControl(name));
    }

    /// The documents printed since the last call. Text off the sheet, over other text or within a millimetre of what
    /// follows it on its line was a complaint already.
    std::vector<Document> takeDocuments() { return std::exchange(m_documents, {}); }
    /// Throws unless exactly one was printed.
    Document takeDocument();

    /// Saves a picture of the dialog in front, or else of the main window; none when both have closed.
    void screenshot(const QString& path) const;

protected:
    /// Sees every document as it is printed.
    virtual void printed(const Document&) {}
    /// Hears of text that is off the sheet, over other text or crowding what follows it.
    virtual void misprinted(const QString& what) { complain(what); }
    /// Closes the main window; the database may go afterwards.
    void stop();
    /// The dialog or child window that the user is in, or else the main window.
    QWidget* front() const;

private:
    QString print(const Document& document) override;
    void interrupted() override;
    QWidget* findControl(const QString& name) const;
    QWidget* usable(const QString& name) const;
    void sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void replaceText(const QString& text);

    std::optional<DiskSandbox> m_disks;
    std::unique_ptr<frame::MDIForm1> m_mainWindow;
    std::vector<Document> m_documents;
};

} // namespace sorandi::tools
