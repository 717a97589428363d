/*
 * Hands each message and question to the Prompter created last and returns its answer. Prompters
 * form a stack: the constructor puts the new one on top and remembers the one before, which the
 * destructor puts back. The top is a plain global without a lock.
 */
#include "platform/messages.h"

#include <stdexcept>
#include <utility>

namespace sorandi {
namespace {

Prompter* currentPrompter = nullptr;

} // namespace

Prompter::Prompter() : m_previous(std::exchange(currentPrompter, this)) {}

Prompter::~Prompter()
{
    // Prompters must end in the reverse order of their creation; otherwise this would put back one
    // that is already gone.
    currentPrompter = m_previous;
}

Prompter& Prompter::current()
{
    // A logic_error is no Failure, so handlers that catch a Failure to show it let this one pass.
    if (!currentPrompter)
        throw std::logic_error("a message was shown before a Prompter exists");
    return *currentPrompter;
}

void showMessage(const QString& text, const QString& title)
{
    Prompter::current().show({text, title, Icon::None});
}

void showInformation(const QString& text, const QString& title)
{
    Prompter::current().show({text, title, Icon::Information});
}

void showWarning(const QString& text, const QString& title)
{
    Prompter::current().show({text, title, Icon::Warning});
}

void showError(const QString& text, const QString& title)
{
    Prompter::current().show({text, title, Icon::Error});
}

bool confirm(const QString& question, const QString& title, Icon icon)
{
    return Prompter::current().confirm({question, title, icon});
}

std::optional<QString> askText(const QString& prompt, const QString& title, const QString& proposal)
{
    return Prompter::current().askText({prompt, title}, proposal);
}

std::optional<QString> askFile(const FileRequest& request)
{
    return Prompter::current().askFile(request);
}

bool confirmDiscard()
{
    return Prompter::current().confirm(
        {.text = "Ada isian yang belum disimpan. Buang isian itu?", .icon = Icon::Question, .defaultsToNo = true});
}

} // namespace sorandi
