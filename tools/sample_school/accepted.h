#pragma once

#include "planning/refusal.h"
#include "platform/failure.h"

#include <variant>

// Nothing that the sample school stores should be refused, so a refusal ends its making.

namespace sorandi::sample {

inline void require(bool accepted, const QString& what)
{
    if (!accepted)
        throw Failure("the program refused " + what);
}

inline void require(const planning::Verdict& refusal, const QString& what)
{
    if (refusal)
        require(false, what + ": " + refusal->reason);
}

template <typename Result>
Result require(std::variant<Result, planning::Refusal> outcome, const QString& what)
{
    if (const auto* refusal = std::get_if<planning::Refusal>(&outcome))
        require(planning::Verdict(*refusal), what);
    return std::get<Result>(std::move(outcome));
}

} // namespace sorandi::sample
