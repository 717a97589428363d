#pragma once

#include "reportcard/card/report_card.h"

namespace sorandi::reportcard {

struct PersonalityRemark {
    QString aspect;
    QString sentence; ///< Empty while the aspect has not been assessed.
};

/// The nine aspects of the card's semester.
std::vector<PersonalityRemark> personalityRemarks(Database& db, const ReportCard& card);

} // namespace sorandi::reportcard
