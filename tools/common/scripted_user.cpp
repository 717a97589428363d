/*
 * Plays the user from queues that are filled beforehand: messages are recorded, questions take the
 * next answer, and each dialog that stays open takes the next script. Whatever was not scripted is
 * a complaint, and the program carries on with a default answer. The free functions below run Qt's
 * event loop between actions, so that handlers and queued work finish in order.
 */
#include "common/scripted_user.h"

#include <QApplication>
#include <QPointer>

namespace sorandi::tools {

QStringList ScriptedUser::takeTexts()
{
    QStringList texts;
    for (const Message& message : takeMessages())
        texts << message.text;
    return texts;
}

void ScriptedUser::expectNothingPending()
{
    for (const QString& text : takeTexts())
        complain("unexpected message: " + text);
    // The queue is emptied as it is reported, so these scripts cannot meet a later dialog.
    for (const Script& script : std::exchange(m_scripts, {}))
        complain(script.dialog + " was never shown");
    if (!std::exchange(m_answers, {}).empty() || !std::exchange(m_texts, {}).empty())
        complain("a question that was expected was never asked");
}

template <typename Answer>
Answer ScriptedUser::next(std::deque<Answer>& answers, const QString& asked)
{
    if (answers.empty()) {
        complain("no answer was scripted for: " + asked);
        return {};
    }
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

void ScriptedUser::show(const Message& message)
{
    interrupted();
    m_messages.push_back(message);
}

bool ScriptedUser::confirm(const Message& question)
{
    show(question);
    return next(m_answers, question.text);
}

std::optional<QString> ScriptedUser::askText(const Message& prompt, const QString&)
{
    show(prompt);
    return next(m_texts, prompt.text);
}

std::optional<QString> ScriptedUser::askFile(const FileRequest& request)
{
    interrupted();
    // Shares its queue with askText(), so texts and files must be scripted in the order in which
    // they are asked for.
    return next(m_texts, request.title);
}

void ScriptedUser::run(Dialog& dialog)
{
    interrupted();
    // The script may destroy this window, which sets the pointer to null.
    const QPointer<QWidget> behind = QApplication::activeWindow();
    dialog.start();
    activate(&dialog);
    // A dialog that closed itself while starting uses up no script.
    if (dialog.isVisible()) {
        const Script script = next(m_scripts, dialog.objectName());
        if (script.dialog == dialog.objectName())
            script.act();
        else if (script.act)
            complain(dialog.objectName() + " was shown in place of " + script.dialog);
        // Without an act, next() has complained already.
        if (script.act && dialog.isVisible())
            complain(dialog.objectName() + " is still open at the end of its script");
    }
    if (dialog.isVisible())
        dialog.reject();
    if (behind && behind->isVisible())
        activate(behind);
}

void settle()
{
    // One round may queue work for the next: a focus handler that moves the focus on.
    constexpr int rounds = 3;
    for (int round = 0; round < rounds; ++round)
        QApplication::processEvents();
}

void step(const Action& act)
{
    static int depth = 0;
    ++depth;
    // Runs even when the action throws, so the depth stays right. If a click opens a dialog whose
    // script clicks too, the inner step ends at depth 1 and deletes nothing; the outer one does so
    // at 0.
    const auto finish = qScopeGuard([] {
        settle();
        // Inside a dialog's script, the handlers of a closed window may still be running.
        if (--depth == 0)
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    act();
}

void pickEntry(Picker& picker, int index)
{
    step([&] {
        // Qt does not emit activated() for a change made from code, so it is emitted by hand. The
        // text is set as well, since choosing the current index again would leave typed text
        // standing.
        picker.setCurrentIndex(index);
        picker.setEditText(picker.itemText(index));
        Q_EMIT picker.activated(index);
    });
}

void activate(QWidget* window)
{
    window->activateWindow();
    settle();
}

void runWithoutDisplay()
{
    // Must be set before the QApplication is created, which reads it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns of every window feature that it lacks.
    static const QtMessageHandler standard =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith("This plugin does not support") && !text.startsWith("QStandardPaths"))
                standard(type, context, text);
        });
}

} // namespace sorandi::tools
