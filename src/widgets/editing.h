#pragma once

#include "widgets/controls.h"

// For windows that hold what is typed until it is saved.

namespace sorandi {

/// Asks whether what has been typed and not saved may be thrown away.
bool confirmDiscard();

/// Makes the key press the button, wherever in `window` the focus is, as long as the button can be seen.
void bindKey(QWidget* window, Qt::Key key, Button* button);

} // namespace sorandi
