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

/// The conclusion is final from June, the school year's closing period, and provisional from August to May.
bool isClosingPeriod(QDate date);

/// The third line of a class-10 conclusion for a student absent too often.
inline const QString absenceSentence = "Tetapi jumlah kehadiran tidak memenuhi syarat Kenaikan Kelas.";

/// The three lines that tell a student of class 10 where the advice leads; where no programme is advised, the second
/// names the one with the lowest mean. `absence` stands on the last line, or the one before for a single programme.
QStringList advisedProgrammeLines(const ProgrammeAdvice& advice, bool final, const QString& absence);

} // namespace sorandi::reportcard
