#pragma once

#include <optional>
#include <vector>

namespace sorandi {

/// The first of what a search has found; no value when it found nothing.
template <typename Item>
std::optional<Item> firstOf(std::vector<Item> found)
{
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

} // namespace sorandi
