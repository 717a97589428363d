#pragma once

#include "results/selection/selection.h"

// The minimum mastery targets, as the subject report works them out. The class ledger and the streaming have rules
// of their own for the subject's target, and overwrite it.

namespace sorandi::results {

/// Each has no value when there was nothing to average, and is then stored without one.
struct Targets {
    Number subject;
    Number aspect;
    Number KD;
};

/// The targets of a concept or practice selection, from the indicator analysis and the planned tests.
Targets HitungUlangTarget(Database& db, const Selection& selection);

/// Stores the subject's and the aspect's target, and the KD's as that of an extracurricular activity.
void SimpanTarget(Database& db, const Selection& selection, const Targets& targets);

} // namespace sorandi::results
