#pragma once

#include "reportcard/cover/identity.h"

// The older cover set, printed for a whole class and group: a cover page and the identity page of each student.

namespace sorandi::editions {

/// Names the father or guardian in charge as guardian wherever nobody is named; returns how many rows changed.
int repairGuardians(Database& db);

/// The identity page of one student, who is given his registration number as the live cover gives it. The older set
/// names the guardian whenever his row exists. No value, and no number, while the father is not recorded.
std::optional<reportcard::StudentIdentity> prepareCoverSet(Database& db, const QString& NIS);

struct CoverSet {
    QString NIS;
    /// No value while the father is not recorded.
    std::optional<reportcard::StudentIdentity> identity;
};

/// The first student of the register, in table order, who bears exactly this name.
std::optional<QString> studentNamed(Database& db, const QString& Namalengkap);

/// The sets of the students of a class and group in register order, numbered in one transaction.
std::vector<CoverSet> prepareCoverSets(Database& db, const QString& Kelas, const QString& Pararel);

} // namespace sorandi::editions
