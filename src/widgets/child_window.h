#pragma once

// A window's file includes this and has the whole kit of plain controls.
#include "platform/messages.h"
#include "widgets/context.h"
#include "widgets/controls.h"
#include "widgets/fields.h"
#include "widgets/grid.h"
#include "widgets/layout.h"

class QScrollArea;

namespace sorandi {

struct Document;

/// A window inside the main window: a header with its caption and the school's name, and a body under it.
/// The constructor lays the window out and wires it; whatever needs it to be on screen belongs in opened().
class ChildWindow : public QWidget {
public:
    /// Called by the main window once: puts the focus on the first control and runs opened().
    void start();

    /// Closes the window. It is destroyed only after the running handler has returned.
    void close();

    /// Whether the body needs more room than the window has.
    bool scrolls() const;

    /// Room for the whole body, which a window gets when it is not maximised.
    QSize sizeHint() const override;

protected:
    ChildWindow(Context& context, const QString& caption);

    /// Usually a Column of cards and grids that ends with a ButtonBar.
    void setBody(const Item& body);
    /// Adds today's date (`txtHariIni`) and a running clock (`txtJam`) to the header.
    void showClock(const QString& dateFormat = "dd-mmmm-yyyy");

    /// Messages of the opening, a first focus other than the first control, opening another window.
    virtual void opened() {}

    Context& context() const { return m_context; }
    Database& db() const { return m_context.db; }
    const QString& FolderDatabase() const { return m_context.FolderDatabase; }

    /// Tells of words that could not be wrapped, then prints. A document without pages prints nothing.
    void print(const Document& document);
    /// The same, and names the print job and its file after the document and what was chosen for it, so that the
    /// ledgers of two groups are told apart: "Legger Nilai - kelas 10 A".
    void print(Document document, const QString& chosen);

    bool event(QEvent* event) override;

private:
    void followFocus(QWidget* left, QWidget* focused);

    Context& m_context;
    QWidget* m_header;
    QScrollArea* m_scroller;
};

/// What a print of one parallel group says it is for: "kelas 11/IPA A".
QString chosenGroup(const QString& Kelas, const QString& Pararel);

} // namespace sorandi
