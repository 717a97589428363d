#pragma once

#include "editions/portfolio/earlier_portfolio.h"
#include "printing/document.h"

namespace sorandi::editions {

/// Landscape: a section for each domain that has tests, each on pages of its own, and a last page with the
/// comments and the parent's signature.
Document CetakPortoFolio(const EarlierPortfolio& portfolio);

// Layouts that the print does not use, each on a page of its own.
/// The page head with the class as it was chosen: "Kelas : 12/IPS / B".
Document CetakKepala2(const EarlierPortfolio& portfolio);
/// A section heading laid out as the others, titled "TES PSIKOMOTORIK", over "KEMAMPUAN DASAR KOGNITIF".
Document CetakJudulKolom();

} // namespace sorandi::editions
