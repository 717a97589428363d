#pragma once

#include "domain/numbers.h"
#include "reportcard/card/report_card.h"

// The extracurricular activities on the third page, which has room for two groups and for two activities in all.

namespace sorandi::reportcard {

struct ActivityResult {
    QString NamaEksKul;
    double mean = 0; ///< Of the student's positive scores in both semesters.
    Number SKBM;
    /// The group's target is printed once, under the first activity of the table.
    bool carriesGroupTarget = false;
};

struct GroupResult {
    int number = 0;
    QString name;
    Number target;
    std::vector<ActivityResult> activities;
};

struct Extracurriculars {
    /// Whether the school has named any group at all.
    bool offered = false;
    std::vector<GroupResult> groups;
};

Extracurriculars readExtracurriculars(Database& db, const ReportCard& card);

} // namespace sorandi::reportcard
