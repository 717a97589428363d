#pragma once

#include "widgets/events.h"

#include <Qt>

namespace sorandi::editions {

/// F6, on its release, goes back one box in the older windows' order of entry; `opening` also enables and unlocks it.
inline void stepBack(QWidget* from, QWidget* to, bool opening = false)
{
    onKeyRelease(from, Qt::Key_F6, [to, opening] { opening ? openAndFocus(to) : focusOn(to); });
}

} // namespace sorandi::editions
