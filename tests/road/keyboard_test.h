#pragma once

#include "support/window_test.h"

#include <QApplication>
#include <QMenu>

namespace sorandi::test {

/// A user without a mouse, who reads the screen and presses keys. What cannot be reached that way is thrown.
class KeyboardTest : public WindowTest {
protected:
    /// Opens a menu by Alt and its letter, and follows the captions with the arrows and Enter.
    void menu(Qt::Key letter, const QStringList& captions)
    {
        alt(letter);
        for (const QString& caption : captions) {
            pressUntil(Qt::Key_Down, caption, [&] { return highlightedMenuItem() == caption; });
            enter();
        }
    }

    void alt(Qt::Key letter) { press(letter, Qt::AltModifier); }
    void enter() { press(Qt::Key_Return); }

    /// Types each text where the focus is and presses Enter. An empty text confirms what the box holds.
    void fillIn(const QStringList& texts)
    {
        for (const QString& text : texts) {
            type(text);
            enter();
        }
    }

    /// Takes each from the list of the picker that has the focus, by the arrows and Enter.
    void pick(const QStringList& entries)
    {
        for (const QString& entry : entries) {
            pressUntil(Qt::Key_Down, entry, [&] { return text(focused()) == entry; });
            enter();
        }
    }

    /// Down, or another key, from a box into the list beside it, which must follow at once.
    void downInto(const QString& list, Qt::Key key = Qt::Key_Down)
    {
        press(key);
        if (focused() != list)
            throw Failure(QKeySequence(key).toString() + " does not lead into " + list + "; the focus is on " +
                          focused());
    }

    /// From a name box into the list of students beside it, by Down or another key, on to this one, and Enter.
    void pickStudent(const QString& grid, const QString& NIS, Qt::Key into = Qt::Key_Down)
    {
        downInto(grid, into);
        pressUntil(Qt::Key_Down, NIS, [&] { return control<Grid>(grid)->currentKey() == NIS; });
        enter();
    }

    void tabTo(const QString& name)
    {
        pressUntil(Qt::Key_Tab, name, [&] { return focused() == name; });
    }

    void tabBackTo(const QString& name)
    {
        pressUntil(Qt::Key_Backtab, name, [&] { return focused() == name; });
    }

    void pressButton(const QString& name)
    {
        tabTo(name);
        enter();
    }

    /// Scripts the next dialog.
    void willFillIn(const QString& dialog, const QStringList& texts)
    {
        inDialog(dialog, [this, texts] { fillIn(texts); });
    }

private:
    // What takes a mouse, or goes round the windows, is out of this user's reach.
    using WindowTest::choose, WindowTest::chooseAt, WindowTest::chooseMenu, WindowTest::click, WindowTest::closeWindow,
        WindowTest::editCell, WindowTest::enterEach, WindowTest::fill, WindowTest::focus, WindowTest::open,
        WindowTest::pickRow, WindowTest::school, WindowTest::showTab, WindowTest::willGivePassword;

    static QString highlightedMenuItem()
    {
        const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->activeAction() ? menu->activeAction()->text().remove('&') : QString();
    }

    void pressUntil(Qt::Key key, const QString& goal, const std::function<bool()>& arrived)
    {
        constexpr int patience = 60;
        for (int presses = 0; !arrived(); ++presses) {
            if (presses == patience)
                throw Failure("the keys do not lead to \"" + goal + "\"; the focus is on " + focused() +
                              "; messages: " + takeTexts().join(" / "));
            press(key);
        }
    }
};

} // namespace sorandi::test
