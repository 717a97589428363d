#pragma once

#include "results/selection/selection.h"

// What the score table offers at each step of a selection. Each list reads only the choices made before it.

namespace sorandi::results {

/// The SKs scored under the aspect. In the second semester each stands once for every KD, scope and duty under it.
QStringList scoredStandards(Database& db, const Selection& selection);

/// How the user came to an SK: the lists of its KDs differ.
enum class StandardEntry { Confirmed, Typed };

/// The KDs scored under the SK, mostly once for each test. The list may hold KDs of other aspects and groups, which
/// scoredTests() then sorts out.
QStringList scoredCompetencies(Database& db, const Selection& selection, StandardEntry entry);

/// The tests of a whole selection by `KodeTes`, each with the columns that were searched.
Records scoredTests(Database& db, const Selection& selection);

/// The KD's number, which picks its columns in the competency table; 0 when no test header tells it.
int competencyNumber(Database& db, const Selection& selection);

/// The aspect's number, which picks its column in the aspect ledgers; 0 for an aspect that the subject does not have.
int aspectNumber(Database& db, const Selection& selection);

} // namespace sorandi::results
