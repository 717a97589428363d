#pragma once

#include "results/selection/selection.h"

// Which tables and columns the marks of a subject are posted to.

namespace sorandi::results {

/// The slot whose competency table takes the KD means of a concept or practice report. Null for a subject that the
/// report cards do not know, and for the practice of a subject that they show without one.
const SubjectSlot* competencySlot(const Selection& selection);

/// The slot whose ledger columns the report fills. Null where the report cards have no place for the type's mark.
const SubjectSlot* ledgerSlot(Database& db, const Selection& selection);

} // namespace sorandi::results
