#pragma once

#include "platform/database.h"

namespace sorandi::frame {

/// Derives every parent's role and count of students afresh from the students' links, and deletes the fathers and
/// guardians whom nobody needs, with their wives. One who is on record as a father stays even without a student,
/// since his children may be alumni. Returns false when everyone has a student in care, so that nobody was examined.
bool cleanParents(Database& db);

} // namespace sorandi::frame
