#pragma once

#include <QString>

#include <optional>

namespace sorandi::planning {

/// Why something cannot be stored, in words for the teacher.
struct Refusal {
    QString reason;
    /// The column that is at fault, by which a window finds the control to return to.
    QString column = {};
    /// Which indicator or item, from 1, where the column belongs to one.
    int number = 0;
};

/// No value when all is well.
using Verdict = std::optional<Refusal>;

} // namespace sorandi::planning
