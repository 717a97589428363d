#pragma once

#include "domain/classes.h"
#include "domain/semester.h"

#include <array>
#include <optional>

// The titles of the subject columns and the three competency lines of each, which the older card's window fills for
// a class and semester but none of its pages prints.

namespace sorandi {
class Database;
}

namespace sorandi::editions {

/// What a fill sets; no value where it leaves what an earlier fill set.
struct ConceptColumns {
    std::array<std::optional<QString>, 13> titles;           ///< `vKolom1` to `vKolom13`
    std::array<std::array<std::optional<QString>, 3>, 16> lines; ///< `vKonsep1a` to `vKonsep16c`
    std::optional<QString> religion;                          ///< `vKolomAgm`
    std::optional<QString> skills;                            ///< `vKolomKet`: what follows "Keterampilan " in the name
};

/// Class 10 gets the fixed lines of its subjects; the other classes the titles of their programme and the lines that
/// the duties of the class and semester hold, the religion's from the student's religion.
ConceptColumns IsiKolomKonsep(Database& db, const QString& religion, const SchoolClass& schoolClass, Semester semester);

} // namespace sorandi::editions
