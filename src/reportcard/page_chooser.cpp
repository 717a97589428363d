/*
 * Puts the page list back to its first entry, then shows and opens it.
 */
#include "reportcard/page_chooser.h"

#include "widgets/events.h"

namespace sorandi::reportcard {

void PageChooser::offer()
{
    setText(items().value(0));
    show();
    openAndFocus(this);
}

} // namespace sorandi::reportcard
