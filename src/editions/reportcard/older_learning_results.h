#pragma once

#include "editions/reportcard/older_card.h"

// The first page of the older report card: a row for each subject with its target, the concept and practice marks in
// figures and words and the attitude predicate, and in the second semester the conclusion that the count of subjects
// below their target leads to.

namespace sorandi::editions {

struct OlderResultRow {
    QString label; ///< " 8.", " 10.", "12."
    CardSubject subject;
    QString conceptFigure;
    QString conceptWords;
    QString practiceFigure;
    QString practiceWords;
    reportcard::Predicate predicate;
    bool belowTarget = false;
};

/// The second semester's verdict. A heading of its own, or a statement that stands underlined without one.
struct OlderConclusion {
    bool heading = true;
    QStringList lines;
};

struct OlderLearningResults {
    std::vector<OlderResultRow> rows;
    /// The card was made for class 10: only its table is complete, with rows 8 to 16 and the upright rules.
    bool complete = false;
    int belowTarget = 0; ///< `no`
    std::optional<OlderConclusion> conclusion;
};

/// The page needs the student's row in each of the three ledgers; without one of them there is no page.
std::optional<OlderLearningResults> readLearningResults(Database& db, const CardStudent& student, CardEdition edition);

/// The class-10 advice of the second semester, by the programmes that `Rapor` recommends. Two empty lines for advice
/// that the card does not word, and for a student without a row.
QStringList KesimpulanKenaikanLama(Database& db, const QString& NIS);

} // namespace sorandi::editions
