/*
 * Frames a child window: a header with the caption and the school's name above a body that
 * scrolls. A subclass hands over its controls with setBody(), and start() then focuses the first
 * of them and runs opened(). In between, the window scrolls to whatever control has the focus,
 * takes the focus back when a disabled frame drops it, and lets its buttons' access keys go before
 * the menus'. Printing reports its outcome in the status line.
 */
#include "widgets/child_window.h"

#include "domain/dates.h"
#include "domain/school_record.h"
#include "platform/clock.h"
#include "printing/output.h"
#include "widgets/theme.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>

namespace sorandi {
namespace {

/// Shared by the header and the body, so that both start at the same edge.
constexpr int sideMargin = 16;

QWidget* makeHeader(const QString& caption, const QString& schoolName)
{
    auto* header = new QWidget;
    theme::setBackground(*header, theme::brand);
    theme::setTextColour(*header, Qt::white);

    auto* title = new Label(header, {}, caption);
    theme::embolden(*title, 1.25);
    auto* lblNamsek = new Label(header, "lblNamsek", schoolName);
    lblNamsek->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The name takes only the room that the caption leaves, so a long one does not force the
    // window wider.
    lblNamsek->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    theme::embolden(*lblNamsek);

    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(sideMargin, 8, sideMargin, 8);
    layout->setSpacing(18);
    layout->addWidget(title);
    layout->addWidget(lblNamsek, 1);
    return header;
}

QAbstractButton* buttonWithAccessKey(const QWidget& window, QKeyCombination keys)
{
    // Alt has to be the sole modifier: Alt+Shift with the letter finds no button.
    if (keys.keyboardModifiers() != Qt::AltModifier)
        return nullptr;
    // Hidden and disabled buttons are passed over, so two buttons may share a letter as long as
    // only one of them can be pressed at a time.
    for (QAbstractButton* button : window.findChildren<QPushButton*>())
        if (button->isVisible() && button->isEnabled() && button->shortcut() == QKeySequence(keys))
            return button;
    return nullptr;
}

} // namespace

ChildWindow::ChildWindow(Context& context, const QString& caption)
    : m_context(context), m_header(makeHeader(caption, readSchoolRecord(context.db).Namsek)),
      m_scroller(new QScrollArea)
{
    setWindowTitle(caption);
    // Keeps the focus, and with it the function keys, in this window while no control can take it.
    setFocusPolicy(Qt::ClickFocus);
    m_scroller->setWidgetResizable(true);
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_scroller, 1);

    // Bound to the scroller, which followFocus() uses, so that the connection ends when the
    // scroller is destroyed.
    connect(qApp, &QApplication::focusChanged, m_scroller,
            [this](QWidget* left, QWidget* focused) { followFocus(left, focused); });
}

void ChildWindow::followFocus(QWidget* left, QWidget* focused)
{
    // The signal comes for the whole application, so controls of other windows have to be sorted
    // out here.
    if (focused && m_scroller->isAncestorOf(focused))
        m_scroller->ensureWidgetVisible(focused, 0, 0);
    // Disabling a whole frame drops the focus that was inside it, and the function keys would go nowhere.
    if (!focused && left && !left->isEnabled() && isAncestorOf(left))
        setFocus();
}

bool ChildWindow::event(QEvent* event)
{
    // A button's access key comes before a menu's with the same letter; Qt would alternate between the two.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& press = *static_cast<QKeyEvent*>(event);
        if (QAbstractButton* button = buttonWithAccessKey(*this, press.keyCombination())) {
            // A key held down clicks once, yet its repeats are accepted below as well, or they
            // would reach the menu. The click is queued because it may open a dialog or close the
            // window, which should wait until this event is done.
            if (!press.isAutoRepeat())
                QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

QSize ChildWindow::sizeHint() const
{
    // Taken from the content, because a scroll area limits its own hint. A body of 600 x 400 under
    // a header of 300 x 40 gives 600 x 440.
    const QSize body = m_scroller->widget() ? m_scroller->widget()->sizeHint() : QSize();
    const QSize header = m_header->sizeHint();
    return {std::max(body.width(), header.width()), body.height() + header.height()};
}

void ChildWindow::setBody(const Item& body)
{
    auto* content = new QWidget;
    content->setLayout(Column{body}.toLayout());
    content->layout()->setContentsMargins(sideMargin, 10, sideMargin, 2);
    m_scroller->setWidget(content);
    orderTabsByLayout(content);
}

void ChildWindow::showClock(const QString& dateFormat)
{
    m_header->layout()->addWidget(new Label(m_header, "txtHariIni", formatDate(today(), dateFormat)));
    m_header->layout()->addWidget(new Clock(m_header));
}

void ChildWindow::start()
{
    // The window itself holds the focus if the body has no control to take it. Both steps come
    // before opened(), which may therefore move the focus elsewhere.
    setFocus();
    if (QWidget* first = firstTabStop(m_scroller->widget()))
        focusOn(first);
    runAction(this, [this] { opened(); });
}

void ChildWindow::close()
{
    // Closes the widget that hosts this one, since closing only the child would leave an empty
    // host behind. Needs a parent.
    parentWidget()->close();
}

bool ChildWindow::scrolls() const
{
    // The body is resized with the viewport, so the sizes differ only when its minimum does not
    // fit. Needs setBody() first.
    return m_scroller->widget()->size() != m_scroller->viewport()->size();
}

void ChildWindow::print(const Document& document)
{
    QStringList words = document.overlongWords;
    words.removeDuplicates();
    for (const QString& word : words)
        showError(word + "lebar: " + QString::number(word.size()), "fatal error");
    // Overlong words are reported even when there is no page; the status line then keeps its
    // message.
    if (document.pages.empty())
        return;
    m_context.showStatus({}); // After a failure, the news of an earlier document would pass for this one's.
    m_context.showStatus(m_context.printer.print(document));
}

void ChildWindow::print(Document document, const QString& chosen)
{
    // Changes only this call's copy: "Daftar" with the choice " kelas 7  A " is titled "Daftar -
    // kelas 7 A", and a blank choice adds nothing.
    if (const QString detail = chosen.simplified(); !detail.isEmpty())
        document.title += " - " + detail;
    print(document);
}

QString chosenGroup(const QString& Kelas, const QString& Pararel)
{
    return "kelas " + Kelas + " " + Pararel;
}

} // namespace sorandi
