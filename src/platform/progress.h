#pragma once

#include <functional>

namespace sorandi {

/// Hears how many of a long run's rows are done, counting from 1.
using Progress = std::function<void(int done, int total)>;

} // namespace sorandi
