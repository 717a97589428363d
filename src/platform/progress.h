#pragma once

#include <functional>

namespace sorandi {

/// Hears how many of a long run's rows are done, counting from 1.
using Progress = std::function<void(int done, int total)>;

/// Tells the listener, where there is one, that `done` of the run's `total` rows are done. A run calls it as each
/// row is done: `tellProgress(progress, ++done, rows.size())`.
template <typename Count>
void tellProgress(const Progress& progress, int done, Count total)
{
    if (progress)
        progress(done, static_cast<int>(total));
}

} // namespace sorandi
