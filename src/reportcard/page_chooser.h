#pragma once

#include "widgets/fields.h"

namespace sorandi::reportcard {

/// The list of the pages of a card or a cover, which Cetak offers and from which Enter prints one page at a time.
class PageChooser : public Picker {
public:
    PageChooser(QWidget* window, int width) : Picker(window, "cmbHalCetak", {}, {.width = width}) {}

    /// Cetak: shows the first page, whatever was printed before, so that Enter prints it and Down leads to the second.
    /// After a page the list keeps that page, so that Down leads on from it.
    void offer();
};

} // namespace sorandi::reportcard
