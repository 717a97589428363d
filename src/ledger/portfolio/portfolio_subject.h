#pragma once

#include "domain/roster.h"
#include "domain/subjects.h"
#include "domain/test_types.h"

#include <map>

// Which subject a portfolio is about, and whether a student has anything to show in it.

namespace sorandi::ledger {

/// A subject with the name and the variant code that its tests and scores carry.
struct PortfolioSubject {
    Subject subject;
    QString NamaMP; ///< The subject's name; for an extracurricular group, the activity's.
    QString Ekstensi;
};

/// The religion counts for "Pendidikan Agama" only and the activity for a group only. One that nobody teaches leaves
/// the subject's own variant code.
PortfolioSubject portfolioSubject(Database& db, const Subject& subject, const QString& religion = {},
                                  const QString& activity = {});

/// How many score rows a student has in a subject.
struct ScoreCounts {
    int all = 0;
    std::map<TestType, int> byType;
};

/// In the student's class and group. Only the first semester is counted by itself.
ScoreCounts countScores(Database& db, const PortfolioSubject& subject, const Student& student,
                        std::optional<Semester> semester);

} // namespace sorandi::ledger
