#include "widgets/desktop_prompter.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QWindow>

namespace sorandi {
namespace {

QMessageBox::Icon boxIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

/// The window that a box belongs over. Just after a dialog has closed, the desktop has not yet activated any.
QWidget* frontWindow()
{
    for (QWidget* window : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (window && window->isVisible())
            return window;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->inherits("QMainWindow"))
            return window;
    return nullptr;
}

} // namespace

void DesktopPrompter::show(const Message& message)
{
    QMessageBox box(boxIcon(message.icon), message.title, message.text, QMessageBox::Ok, frontWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool DesktopPrompter::confirm(const Message& question)
{
    QMessageBox box(boxIcon(question.icon), question.title, question.text, QMessageBox::NoButton, frontWindow());
    box.setTextFormat(Qt::PlainText);
    const QPushButton* yes = box.addButton("&Ya", QMessageBox::YesRole);
    QPushButton* no = box.addButton("&Tidak", QMessageBox::NoRole);
    box.setEscapeButton(no);
    if (question.defaultsToNo)
        box.setDefaultButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

std::optional<QString> DesktopPrompter::askText(const Message& prompt, const QString& proposal)
{
    constexpr int roomForTitle = 420;
    QInputDialog dialog(frontWindow());
    dialog.setWindowTitle(prompt.title);
    dialog.setLabelText(prompt.text);
    dialog.setTextValue(proposal);
    dialog.resize(roomForTitle, 0);
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.textValue()) : std::nullopt;
}

std::optional<QString> DesktopPrompter::askFile(const FileRequest& request)
{
    QFileDialog dialog(frontWindow(), request.title, request.path, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(request.defaultSuffix);
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.selectedFiles().value(0)) : std::nullopt;
}

void DesktopPrompter::run(Dialog& dialog)
{
    if (const QWidget* owner = frontWindow()) {
        dialog.winId();
        dialog.windowHandle()->setTransientParent(owner->windowHandle());
    }
    QEventLoop untilClosed;
    QObject::connect(&dialog, &QDialog::finished, &untilClosed, &QEventLoop::quit);
    dialog.start();
    if (dialog.isVisible())
        untilClosed.exec(QEventLoop::DialogExec);
}

} // namespace sorandi
