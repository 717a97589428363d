#include "widgets/editing.h"

#include "platform/messages.h"

namespace sorandi {

bool confirmDiscard()
{
    return Prompter::current().confirm(
        {.text = "Ada isian yang belum disimpan. Buang isian itu?", .icon = Icon::Question, .defaultsToNo = true});
}

void bindKey(QWidget* window, Qt::Key key, Button* button)
{
    onKeyRelease(window, key, [button] {
        if (button->isVisible())
            button->click();
    });
}

} // namespace sorandi
