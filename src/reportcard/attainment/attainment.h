#pragma once

#include "reportcard/card/card_rows.h"
#include "reportcard/card/report_card.h"

// The basic competencies (KD) on which a student has been measured, as the second page lists them.

namespace sorandi::reportcard {

struct CompetencyResult {
    QString KD;
    Number target; ///< The mean standard of the KD's indicators.
    Number score;
    /// As it was posted, against the subject's target; it need not agree with the two numbers above.
    bool mastered = false;
};

struct SubjectAttainment {
    CardRow row;
    /// Of both semesters; none while the subject has not been measured.
    std::vector<CompetencyResult> competencies;
};

std::vector<SubjectAttainment> readAttainment(Database& db, const ReportCard& card);

} // namespace sorandi::reportcard
