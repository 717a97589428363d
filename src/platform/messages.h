#pragma once

#include <QString>

#include <optional>

namespace sorandi {

/// The title of every message that names none of its own.
inline const QString programTitle = "PROGRAM SORANDI";

enum class Icon { None, Information, Warning, Error, Question };

struct Message {
    QString text;
    QString title = programTitle;
    Icon icon = Icon::None;
    /// Of a question: a hasty Enter answers no.
    bool defaultsToNo = false;

    bool operator==(const Message&) const = default;
};

struct FileRequest {
    QString title;
    QString path;
    QString filter;
    QString defaultSuffix;
};

/// The one seam through which the program talks to its user: real boxes on a desktop, a script in tests.
/// The most recently created one is in charge for as long as it lives.
class Prompter {
public:
    Prompter();
    Prompter(const Prompter&) = delete;
    Prompter& operator=(const Prompter&) = delete;
    virtual ~Prompter();

    static Prompter& current();

    virtual void show(const Message& message) = 0;
    virtual bool confirm(const Message& question) = 0;
    virtual std::optional<QString> askText(const Message& prompt, const QString& proposal) = 0;
    virtual std::optional<QString> askFile(const FileRequest& request) = 0;

private:
    Prompter* m_previous;
};

void showMessage(const QString& text, const QString& title = programTitle);
void showInformation(const QString& text, const QString& title = programTitle);
void showWarning(const QString& text, const QString& title = programTitle);
void showError(const QString& text, const QString& title = programTitle);

/// A yes-or-no question; true for yes.
bool confirm(const QString& question, const QString& title = programTitle, Icon icon = Icon::Question);

/// An input box; no value when it is cancelled.
std::optional<QString> askText(const QString& prompt, const QString& title = programTitle,
                               const QString& proposal = {});

/// A file dialog that also accepts the name of a file that does not exist yet; no value when it is cancelled.
std::optional<QString> askFile(const FileRequest& request);

/// Asks whether what has been typed and not saved may be thrown away.
bool confirmDiscard();

} // namespace sorandi
