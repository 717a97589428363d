#pragma once

#include <chrono>

namespace sorandi {

/// Shows the hourglass pointer over the whole program while it lives, and the pointer before it afterwards, also
/// when what it covers fails.
class WaitCursor {
public:
    WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor();
};

/// Holds the window still for a while before a long run, as its message told the user it would: the screen is
/// painted meanwhile, and what the user types or clicks waits until the pause is over.
void pauseBeforeRun(std::chrono::milliseconds length);

} // namespace sorandi
