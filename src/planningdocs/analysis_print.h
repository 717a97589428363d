#pragma once

#include "planningdocs/contents.h"
#include "printing/document.h"

namespace sorandi::planningdocs {

/// The indicators of one KD, at least one, with their ratings and the standards that follow from them.
Document CetakAnalisisIndikator(const Selection& chosen, const planning::Analysis& rows);

} // namespace sorandi::planningdocs
