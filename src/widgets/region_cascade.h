#pragma once

#include "domain/places.h"
#include "widgets/fields.h"

namespace sorandi {

/// The boxes of an address, which Enter walks from the city down to the village, each list offering the places
/// inside the one before. Whatever is typed is accepted, known to the table of places or not.
struct RegionCascade {
    TextBox* address;
    Picker* city;
    Picker* district;
    Picker* village;
    TextBox* postcode;
    /// Where the chain goes on: usually the telephone box.
    QWidget* next;
    /// Runs after Enter in the village list has moved the focus; without a value when the village is unknown.
    std::function<void(const std::optional<Village>&)> villageConfirmed = [](const auto&) {};

    /// Gives the five boxes their Enter handlers.
    void wire(Database& db) const;
};

} // namespace sorandi
