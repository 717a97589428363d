#pragma once

#include "planningdocs/contents.h"
#include "printing/document.h"

namespace sorandi::planningdocs {

/// The tests of one teacher's duty, with their standards and whether they have been held.
Document CetakTagihanGuru(const Selection& chosen, const ListedTests& tests);

} // namespace sorandi::planningdocs
