#pragma once

#include "domain/posted_marks.h"
#include "reportcard/card/report_card.h"

namespace sorandi::reportcard {

/// One student's rows of one semester. A missing row has no value in any column.
struct StudentLedgers : AspectLedgers {
    Record attitudeSummary;
    Record Ledger;
    Record Rapor; ///< The promotion record, which serves both semesters.

    /// "AB" to "Br", as posted.
    Value attitudeLetter(const SubjectSlot& slot) const { return attitudeSummary[slot.code]; }
    /// From 1 to 4; 0 for a subject without attitude marks.
    double attitudeMean(const SubjectSlot& slot) const;
    /// The mean of the subject's KDs: the mark that decides whether the subject is passed.
    Number subjectMean(const SubjectSlot& slot) const { return Ledger[slot.code].number(); }
};

StudentLedgers BukaDataLegger(Database& db, const ReportCard& card);

/// An older opener, which no page calls: the student's row of the semester ledger alone, by his number, exam
/// number, class and group, of whatever school year. A missing row has no value in any column.
Record BukaLedger(Database& db, const Student& student, Semester semester);

/// Writes into the student's row of `Rapor`. Class coding makes that row; without it nothing is stored.
void storeInPromotionRecord(Database& db, const ReportCard& card, const Assignments& values);

/// The same for the student's record of the card's semester.
void storeInSemesterRecord(Database& db, const ReportCard& card, const Assignments& values);

} // namespace sorandi::reportcard
