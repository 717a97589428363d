#include "widgets/editing.h"

#include "platform/messages.h"

namespace sorandi {

bool confirmDiscard()
{
    return confirm("Ada isian yang belum disimpan. Buang isian itu?");
}

void bindKey(QWidget* window, Qt::Key key, Button* button)
{
    onKeyRelease(window, key, [button] {
        if (button->isVisible())
            button->click();
    });
}

} // namespace sorandi
