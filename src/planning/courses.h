#pragma once

#include "domain/subjects.h"
#include "platform/database.h"

namespace sorandi::planning {

/// A subject teacher's duty, with what its analysis and its tests copy from it.
struct TeachingDuty {
    QString KodeMP;
    QString NIP;
    QString NamaGuru;
    Subject subject;
    QString NamaMP; ///< The subject's name, or the activity's for an extracurricular group.
    QString Ekstensi;
    QString Kelas;
};

/// What a teacher plans for: one duty in one semester.
struct Course {
    TeachingDuty duty;
    Semester semester;
};

/// In the order of the subject catalogue. A duty whose subject has left the catalogue cannot be planned for.
std::vector<TeachingDuty> dutiesOfClass(Database& db, const QString& Kelas);
std::optional<TeachingDuty> findTeachingDuty(Database& db, const QString& KodeMP);

/// A Failure when the duty has been changed or removed since it was picked. A removed duty's gate takes any password.
void requireUnchanged(Database& db, const TeachingDuty& duty);

} // namespace sorandi::planning
