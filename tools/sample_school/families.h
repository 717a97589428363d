#pragma once

#include "sample_school/people.h"

namespace sorandi {
class Database;
}

namespace sorandi::sample {

/// Who raises a family's children.
enum class Upbringing { Parents, WidowedMother, Guardian };

struct Family {
    Upbringing upbringing = Upbringing::Parents;
    int children = 2;
    /// Where the children live.
    Assignments home;
    /// Columns of the parents' register.
    Assignments father;
    Assignments mother;
    Assignments guardian;
    Assignments guardiansWife;
};

/// The same seed gives the same family.
Family inventFamily(const QString& seed);

/// Stores the parents, and the guardian if there is one, of these enrolled brothers and sisters.
void recordFamily(Database& db, const Family& family, const QStringList& childrensNIS);

} // namespace sorandi::sample
