#pragma once

#include "reportcard/appendix/advice.h"

// Whether a student is promoted, and the words in which the card says so. Nothing here touches the database.

namespace sorandi::reportcard {

/// A student with more subjects below their targets is not promoted.
inline constexpr int mostFailedSubjects = 3;

/// All that the decision rests on.
struct Standing {
    SchoolClass schoolClass;
    /// The subjects below their targets, as the latest first page counted them; no value before any was printed.
    std::optional<int> Flag;
    /// Those of them that are the programme's own.
    std::optional<int> Syarat;
    /// Counts in class 10 only.
    ProgrammeAdvice advice;
    /// With or without leave; days of illness never count.
    int daysAbsent = 0;
    /// The most days of absence allowed; 0 for no limit.
    int HAREF = 0;
    /// The conclusion is final in June and July, and provisional before.
    QDate date;
};

struct Decision {
    /// What the conclusion speaks of.
    enum class Ground { FailedSubjects, ProgrammeSubjects, AdvisedProgrammes };

    bool promoted = false;
    Ground ground = Ground::FailedSubjects;
    /// Empty, like the lines, for a student of class 12 with too many failed subjects.
    QString heading;
    QStringList lines;

    /// As `Rapor` stores it: naik kelas or tidak naik.
    QString TND() const { return promoted ? "NK" : "TN"; }
};

/// Nothing is decided while the failed subjects have not been counted.
std::optional<Decision> decide(const Standing& standing);

} // namespace sorandi::reportcard
