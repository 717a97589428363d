#pragma once

#include "widgets/fields.h"

namespace sorandi {

/// A picker in which only the entries of the list count. A few letters and Enter are enough to choose one.
class ListPicker : public Picker {
public:
    ListPicker(QWidget* window, const QString& name, int width) : Picker(window, name, {}, {.width = width}) {}

    /// Replaces the list. The choice stays if it is still on offer; otherwise a list of one chooses itself.
    void offer(const QStringList& entries);
    /// The entry that the picker shows; no value for any other text.
    std::optional<int> index() const;
    /// Turns the typed text into the entry that it begins, or else is part of. False when there is none.
    bool complete();
};

/// `changed` runs whenever the choice may have changed. Enter then runs `next`, or opens the list while nothing is
/// chosen. In a locked picker Enter only runs `next`.
void onChoice(ListPicker* picker, const Action& changed, const Action& next);
/// The same, with the focus going to `next`.
void onChoice(ListPicker* picker, const Action& changed, QWidget* next);

} // namespace sorandi
