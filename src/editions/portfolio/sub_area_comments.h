#pragma once

#include "editions/portfolio/sub_area_processing.h"

// The sub-area comments of a class from "11/IPA" on: each composer walks the class's older comment table of its
// domain and writes, from the same student's older ledger row, the Agama, civics, mathematics or activity comment.
// No control runs them; they follow a run of the sub-area processing, concept first, then practice, then attitude.

namespace sorandi::editions {

/// Each composes as one transaction. For class "10", whose tables the processing does not open, they do nothing;
/// so does the concept or practice composer while the subject has no target.
void KomentarKognitif(Database& db, const SubAreaChoice& choice);
void KomentarPraktik(Database& db, const SubAreaChoice& choice);
void KomentarSikap(Database& db, const SubAreaChoice& choice);

} // namespace sorandi::editions
