#pragma once

#include "widgets/dialog.h"

#include <deque>

namespace sorandi::tools {

/// Answers the program's boxes and dialogs from a script, and keeps what it was told.
class ScriptedUser : public WindowPrompter {
public:
    /// Hears of everything that did not go as scripted.
    using Complaint = std::function<void(const QString& what)>;

    explicit ScriptedUser(Complaint complain) : m_complain(std::move(complain)) {}

    /// The answer to the next yes-or-no question.
    void willAnswer(bool yes) { m_answers.push_back(yes); }
    /// What is typed into the next input box or file dialog; no value cancels it.
    void willType(const std::optional<QString>& text) { m_texts.push_back(text); }
    /// What to do in the next modal dialog, which must be this one. The script must close it.
    void inDialog(const QString& name, Action script) { m_scripts.push_back({name, std::move(script)}); }

    /// The messages, questions and prompts since the last call.
    std::vector<Message> takeMessages() { return std::exchange(m_messages, {}); }
    /// Only their texts.
    QStringList takeTexts();

    /// Complains of messages that nobody took and of answers that nothing asked for.
    void expectNothingPending();

    void show(const Message& message) override;
    bool confirm(const Message& question) override;
    std::optional<QString> askText(const Message& prompt, const QString& proposal) override;
    std::optional<QString> askFile(const FileRequest& request) override;
    void run(Dialog& dialog) override;

protected:
    void complain(const QString& what) const { m_complain(what); }
    /// Runs before anything is put to the user.
    virtual void interrupted() {}

private:
    struct Script {
        QString dialog;
        Action act;
    };

    template <typename Answer>
    Answer next(std::deque<Answer>& answers, const QString& asked);

    Complaint m_complain;
    std::vector<Message> m_messages;
    std::deque<bool> m_answers;
    std::deque<std::optional<QString>> m_texts;
    std::deque<Script> m_scripts;
};

/// Lets the windows handle all that is waiting, as the pause between two keys does.
void settle();

/// Runs one thing that the user does, settles, and destroys the windows that have closed.
void step(const Action& act);

/// Chooses an entry from a picker's list, as a click on it does.
void pickEntry(Picker& picker, int index);

/// Makes a window the one that receives the keys.
void activate(QWidget* window);

/// Makes Qt draw into memory. Call it before the application object is made.
void runWithoutDisplay();

} // namespace sorandi::tools
