/*
 * Ties a picker's free text to its list. The choice is not stored but looked up from the text, and
 * complete() turns a partial text into an entry when the user leaves or presses Enter.
 */
#include "widgets/list_picker.h"

namespace sorandi {

void ListPicker::offer(const QStringList& entries)
{
    // Read before the list is replaced, which may disturb the text.
    const QString chosen = text();
    setItems(entries);
    if (entries.contains(chosen))
        setText(chosen);
    else if (entries.size() == 1)
        setText(entries.front());
}

std::optional<int> ListPicker::index() const
{
    const int found = findText(text());
    return found < 0 ? std::nullopt : std::optional(found);
}

bool ListPicker::complete()
{
    // Blank text must stop here, because the beginning and containing searches would match an
    // entry.
    const QString typed = text().trimmed();
    if (typed.isEmpty())
        return false;
    // A whole first word comes before a mere beginning, so that "T1" is not taken for "T10".
    for (const int found :
         {findText(text()), findText(typed, Qt::MatchFixedString), findText(typed + ' ', Qt::MatchStartsWith),
          findText(typed, Qt::MatchStartsWith), findText(typed, Qt::MatchContains)}) {
        if (found >= 0) {
            setText(itemText(found));
            return true;
        }
    }
    return false;
}

void onChoice(ListPicker* picker, const Action& changed, const Action& next)
{
    onEdit(picker, changed);
    onLeave(picker, [=] {
        // Text that already names an entry does not run `changed` again on leaving.
        if (!picker->isLocked() && !picker->index() && picker->complete())
            changed();
    });
    onEnter(picker, [=] {
        if (!picker->isLocked()) {
            // Opening the list ends the step, so neither `changed` nor `next` runs until an entry
            // is found.
            if (!picker->complete())
                return picker->showPopup();
            changed();
        }
        next();
    });
}

void onChoice(ListPicker* picker, const Action& changed, QWidget* next)
{
    onChoice(picker, changed, [next] { focusOn(next); });
}

} // namespace sorandi
