#pragma once

#include "domain/classes.h"
#include "domain/school_record.h"
#include "domain/semester.h"
#include "reportcard/card_holder.h"

#include <QDate>

namespace sorandi::reportcard {

/// What the homeroom teacher chooses once for the whole group.
struct CardOptions {
    Semester semester = Semester::First;
    Teacher homeroom;
    QString schoolYear;
    QDate date;
};

/// Whose card it is, for which semester, and who signs it: all that its three pages share.
struct ReportCard : CardHolder, CardOptions {
    SchoolRecord school;
    SchoolClass schoolClass;
};

/// The card is that of the student's own class; a class that has no card is a Failure.
ReportCard reportCardOf(Database& db, const CardHolder& holder, const CardOptions& options);

/// "Alam", "Sosial" or "Bahasa": the word by which the card's sentences tell the programmes apart.
QString fieldOfStudy(Programme programme);

} // namespace sorandi::reportcard
