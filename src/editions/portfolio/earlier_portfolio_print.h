#pragma once

#include "editions/portfolio/earlier_portfolio.h"
#include "printing/document.h"

namespace sorandi::editions {

/// Landscape: a section for each domain that has tests, each on pages of its own, and a last page with the
/// comments and the parent's signature.
Document CetakPortoFolio(const EarlierPortfolio& portfolio);

} // namespace sorandi::editions
