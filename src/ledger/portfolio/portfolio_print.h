#pragma once

#include "ledger/portfolio/portfolio.h"
#include "printing/document.h"

namespace sorandi::ledger {

/// Domain after domain, each KD with its tests on a page of its own, and then the closing page.
Document CetakPortoFolio(const Portfolio& portfolio);

} // namespace sorandi::ledger
