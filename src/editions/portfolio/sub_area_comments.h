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

/// The sentence on a student's interest, from a value of 1 to 4 or, in the subject's wording, from a letter "Tg",
/// "Ck", "Kr" or "Rd". "-" for 0 and for "-"; the empty text for a value in no band. The subject's bands turn above
/// 3.5, 2.5 and 1.5, the activity's at 3.6, 2.6 and 1.6.
QString KomentarMinat(const Value& vAfe, bool subjectWording);
/// The subject's sentence of one of those four letters; no value for any other text.
std::optional<QString> KomentarMinatHuruf(const QString& letter);

} // namespace sorandi::editions
