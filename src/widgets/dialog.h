#pragma once

#include "platform/messages.h"
#include "widgets/controls.h"
#include "widgets/fields.h"
#include "widgets/layout.h"

#include <QDialog>

namespace sorandi {

/// A small window of its own, usually modal.
class Dialog : public QDialog {
public:
    /// Shows the dialog and returns when it has closed: true when it ended with accept().
    bool showModal();

    /// Puts the dialog on screen and runs opened(), without waiting.
    void start();

protected:
    /// `name` is the window's class name, by which tests and tools know it.
    Dialog(const QString& name, const QString& caption);

    void setBody(const Item& body);
    /// Enter presses the one and Esc the other, wherever the focus is. Either may be null; Esc then does nothing,
    /// unless it closes the dialog.
    void setKeyButtons(Button* enter, Button* escape);
    /// Esc closes the dialog as its close box does, whichever of its buttons are enabled.
    void closeOnEscape() { m_escapeCloses = true; }

    /// What happens once the dialog is on screen.
    virtual void opened() {}

    void keyPressEvent(QKeyEvent* event) override;

private:
    Button* m_enterButton = nullptr;
    Button* m_escapeButton = nullptr;
    bool m_escapeCloses = false;
};

/// A Prompter that can also run the program's own dialogs.
class WindowPrompter : public Prompter {
public:
    /// Starts the dialog and returns when it has closed.
    virtual void run(Dialog& dialog) = 0;
};

} // namespace sorandi
