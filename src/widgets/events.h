#pragma once

#include <QWidget>

#include <functional>

class QAbstractButton;

// How a window reacts to its user. Every handler runs through runAction, so none needs a catch of its own,
// and none is called for what the program itself does to a control.

namespace sorandi {

class Failure;

using Action = std::function<void()>;

/// A window that words its failures in its own way.
class FailureReporter {
public:
    virtual ~FailureReporter() = default;
    virtual void reportFailure(const Failure& failure) = 0;
};

/// The one place where failures are caught: the action stops, a message says why, and the window stays usable.
/// `origin` is the control or window concerned, if any. Returns whether the action ran to its end.
bool runAction(QWidget* origin, const Action& action);

/// A click, or Enter or the space bar on the button. For an option: the user chose it.
void onClick(QAbstractButton* button, Action action);

/// Enter in the control. A later handler for the same control and key replaces an earlier one.
void onEnter(QWidget* control, Action action);

/// A key pressed in the control, which then does not see it.
void onKey(QWidget* control, Qt::Key key, Action action);

/// Any key but Tab and the modifiers. The control then sees the key, and so do the handlers given before this one.
void onAnyKey(QWidget* control, Action action);

/// The key pressed in the control, before the control and the handlers given before this one see it too.
void onKeyPassing(QWidget* control, Qt::Key key, Action action);

/// The release of a key that was pressed anywhere in `window` (or in one control, when that is what is passed).
/// The focused control still sees the key.
void onKeyRelease(QWidget* window, Qt::Key key, Action action);

/// Makes the key press the button, wherever in `window` the focus is, as long as the button can be seen.
void bindKey(QWidget* window, Qt::Key key, QAbstractButton* button);

/// The focus came to the control from elsewhere in its window; not when it comes back from a dialog or a menu.
/// The handler runs once the action that moved the focus has ended.
void onFocus(QWidget* control, Action action);

/// The focus went from the control to another of its window.
void onLeave(QWidget* control, Action action);

/// A click on a picture, a label or the bare window.
void onMousePress(QWidget* widget, Action action);

/// Gives the control the focus, with its text selected for typing over. A disabled or hidden one does not take it.
void focusOn(QWidget* control);

/// Enables and unlocks the control and gives it the focus.
void openAndFocus(QWidget* control);

/// Enter in each control opens and focuses the next.
void enterChain(const std::vector<QWidget*>& controls);

/// Enter in each control only moves the focus to the next.
void focusChain(const std::vector<QWidget*>& controls);

/// Down in the box leads into the list that follows it. A hidden list is first filled and shown by `showList`; one
/// that stays hidden, having nothing to show, leaves the focus in the box.
void downIntoList(QWidget* box, QWidget* list, Action showList);

/// The code of a typed character, upper-cased as the older key routines hand it on: Enter stays 13.
int upperCasedKey(int key);

void setAllEnabled(const std::vector<QWidget*>& controls, bool enabled);
void setAllVisible(const std::vector<QWidget*>& controls, bool visible);

} // namespace sorandi
