#include "widgets/dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>

namespace sorandi {

Dialog::Dialog(const QString& name, const QString& caption)
    : QDialog(nullptr, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(name);
    setWindowTitle(caption);
}

bool Dialog::showModal()
{
    setResult(Rejected);
    setModal(true);
    dynamic_cast<WindowPrompter&>(Prompter::current()).run(*this);
    return result() == Accepted;
}

void Dialog::start()
{
    show();
    activateWindow();
    if (QWidget* first = firstTabStop(this))
        focusOn(first);
    runAction(this, [this] { opened(); });
}

void Dialog::setBody(const Item& body)
{
    setLayout(Column{body}.toLayout());
    layout()->setContentsMargins(16, 14, 16, 12);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    orderTabsByLayout(this);
}

void Dialog::setKeyButtons(Button* enter, Button* escape)
{
    m_enterButton = enter;
    m_escapeButton = escape;
    if (enter)
        enter->setDefault(true);
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!isEnter && event->key() != Qt::Key_Escape)
        return QDialog::keyPressEvent(event);
    if (event->isAutoRepeat())
        return;
    if (Button* button = isEnter ? m_enterButton : m_escapeButton)
        button->click();
    else if (!isEnter && m_escapeCloses)
        close();
}

} // namespace sorandi
