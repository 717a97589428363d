#include "widgets/events.h"

#include "platform/failure.h"
#include "platform/messages.h"
#include "widgets/fields.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace sorandi {
namespace {

/// Hands the events of `source` to a function, for as long as `owner` lives. True means that the event is spent.
class Filter : public QObject {
public:
    using Handler = std::function<bool(QObject* target, QEvent* event)>;

    Filter(QObject* owner, QObject* source, Handler handler) : QObject(owner), m_handler(std::move(handler))
    {
        source->installEventFilter(this);
    }

    bool eventFilter(QObject* target, QEvent* event) override { return m_handler(target, event); }

private:
    Handler m_handler;
};

bool isKeyEvent(QEvent* event, QEvent::Type type, Qt::Key key)
{
    if (event->type() != type)
        return false;
    const int pressed = static_cast<QKeyEvent*>(event)->key();
    return (pressed == Qt::Key_Enter ? Qt::Key_Return : pressed) == key;
}

QWidget* typedInto(QWidget* control)
{
    return control->focusProxy() ? control->focusProxy() : control;
}

/// The child window or dialog that a control belongs to.
QWidget* formOf(QWidget* control)
{
    while (!control->isWindow() && control->windowType() != Qt::SubWindow)
        control = control->parentWidget();
    return control;
}

/// The desktop hands a new dialog the focus only a moment later; the action that opened it is still under way.
bool waitsForDialog(const QWidget* control)
{
    const QWidget* dialog = QApplication::activeModalWidget();
    return dialog && dialog != control->window();
}

/// Tells when the focus moves to or from `control` within its window, once things have settled: disabling a control
/// passes the focus through its neighbours, which is nobody's doing.
void watchFocus(QWidget* control, bool wanted, Action action)
{
    const auto held = std::make_shared<bool>(false);
    const auto settle = [=, action = std::move(action)] {
        QWidget* focused = QApplication::focusWidget();
        if (!focused || !formOf(control)->isAncestorOf(focused) || waitsForDialog(control))
            return;
        const bool holds = control->isAncestorOf(focused);
        if (std::exchange(*held, holds) != holds && holds == wanted)
            runAction(control, action);
    };
    QObject::connect(qApp, &QApplication::focusChanged, control, settle, Qt::QueuedConnection);
}

void report(QWidget* origin, const Failure& failure)
{
    for (QWidget* widget = origin; widget; widget = widget->parentWidget())
        if (auto* reporter = dynamic_cast<FailureReporter*>(widget))
            return reporter->reportFailure(failure);
    showError(failure.description());
}

void chain(const std::vector<QWidget*>& controls, void (*step)(QWidget*))
{
    for (std::size_t index = 1; index < controls.size(); ++index)
        onEnter(controls[index - 1], [step, next = controls[index]] { step(next); });
}

} // namespace

bool runAction(QWidget* origin, const Action& action)
{
    const QPointer<QWidget> stillOpen(origin);
    try {
        action();
        return true;
    } catch (const Failure& failure) {
        report(stillOpen, failure);
    } catch (const std::exception& error) {
        showError(QString("Kesalahan internal: ") + error.what());
    }
    return false;
}

void onClick(QAbstractButton* button, Action action)
{
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [button, action = std::move(action)] { runAction(button, action); });
}

void onEnter(QWidget* control, Action action)
{
    onKey(control, Qt::Key_Return, std::move(action));
}

void onKey(QWidget* control, Qt::Key key, Action action)
{
    new Filter(control, typedInto(control), [=, action = std::move(action)](QObject*, QEvent* event) {
        if (!isKeyEvent(event, QEvent::KeyPress, key))
            return false;
        // A key that is held down must not run through the whole chain, saving and printing on its way.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            runAction(control, action);
        return true;
    });
}

void onAnyKey(QWidget* control, Action action)
{
    static constexpr int passing[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt};
    new Filter(control, typedInto(control), [=, action = std::move(action)](QObject*, QEvent* event) {
        if (event->type() == QEvent::KeyPress && !std::ranges::count(passing, static_cast<QKeyEvent*>(event)->key()))
            runAction(control, action);
        return false;
    });
}

void onKeyPassing(QWidget* control, Qt::Key key, Action action)
{
    new Filter(control, typedInto(control), [=, action = std::move(action)](QObject*, QEvent* event) {
        if (isKeyEvent(event, QEvent::KeyPress, key) && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            runAction(control, action);
        return false;
    });
}

void onKeyRelease(QWidget* window, Qt::Key key, Action action)
{
    // The Esc that closes a message box is released in the window behind it, which never saw it pressed.
    new Filter(window, qApp, [=, action = std::move(action), pressed = false](QObject* target, QEvent* event) mutable {
        const bool isPress = isKeyEvent(event, QEvent::KeyPress, key);
        if (!isPress && !isKeyEvent(event, QEvent::KeyRelease, key))
            return false;
        // A key that is held down counts once, or it would go on to act in whatever window comes next.
        if (!target->isWidgetType() || static_cast<QKeyEvent*>(event)->isAutoRepeat())
            return false;
        const bool inWindow = window->isAncestorOf(static_cast<QWidget*>(target));
        if (isPress)
            pressed = pressed || inWindow;
        else if (std::exchange(pressed, false) && inWindow)
            runAction(window, action);
        return false;
    });
}

void bindKey(QWidget* window, Qt::Key key, QAbstractButton* button)
{
    onKeyRelease(window, key, [button] {
        if (button->isVisible())
            button->click();
    });
}

void onFocus(QWidget* control, Action action)
{
    watchFocus(control, true, std::move(action));
}

void onLeave(QWidget* control, Action action)
{
    watchFocus(control, false, std::move(action));
}

void onMousePress(QWidget* widget, Action action)
{
    new Filter(widget, widget, [=, action = std::move(action)](QObject*, QEvent* event) {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        runAction(widget, action);
        return true;
    });
}

void focusOn(QWidget* control)
{
    if (!control->isEnabled() || !control->isVisibleTo(formOf(control)))
        return;
    // Qt marks a focused button only once Tab has been pressed in its window, and here Enter does the walking.
    control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    control->setFocus(Qt::OtherFocusReason);
    if (auto* field = dynamic_cast<Field*>(control))
        field->selectText();
}

void downIntoList(QWidget* box, QWidget* list, Action showList)
{
    onKey(box, Qt::Key_Down, [list, showList = std::move(showList)] {
        if (list->isHidden())
            showList();
        focusOn(list);
    });
}

void openAndFocus(QWidget* control)
{
    control->setEnabled(true);
    if (auto* field = dynamic_cast<Field*>(control))
        field->setLocked(false);
    focusOn(control);
}

int upperCasedKey(int key)
{
    return QChar(char16_t(key)).toUpper().unicode();
}

void enterChain(const std::vector<QWidget*>& controls)
{
    chain(controls, openAndFocus);
}

void focusChain(const std::vector<QWidget*>& controls)
{
    chain(controls, focusOn);
}

void setAllEnabled(const std::vector<QWidget*>& controls, bool enabled)
{
    for (QWidget* control : controls)
        control->setEnabled(enabled);
}

void setAllVisible(const std::vector<QWidget*>& controls, bool visible)
{
    for (QWidget* control : controls)
        control->setVisible(visible);
}

} // namespace sorandi
