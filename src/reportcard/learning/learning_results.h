#pragma once

#include "reportcard/learning/comments.h"

// The marks of the first page, and the counts of failed subjects from which the third page decides.

namespace sorandi::reportcard {

struct SubjectResult {
    CardRow row;
    Number conceptMean; ///< Unrounded, like the next.
    Number practiceMean;
    QString attitudeLetter;
};

struct LearningResults {
    std::vector<SubjectResult> subjects;
    int Flag = 0;   ///< The subjects whose rounded ledger mean, which is not printed, is below their target.
    int Syarat = 0; ///< Those of them that are the programme's own.
    Comments comments;
};

/// Copies the student's means and letters into the semester's record, with the comments.
void IsiDataRapor(Database& db, const ReportCard& card);

/// Works out the first page, and stores its two counts and the variants of arts and skills that it names.
LearningResults prepareLearningResults(Database& db, const ReportCard& card);

} // namespace sorandi::reportcard
