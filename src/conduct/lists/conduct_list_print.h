#pragma once

#include "conduct/attendance/attendance.h"
#include "conduct/behaviour/behaviour.h"
#include "printing/document.h"

namespace sorandi::conduct {

/// Whose records a list holds, and who signs it.
struct ListHeading {
    QString Namsek;
    Student student;
    QString semester; ///< As it is picked, "SM 1 (Ganjil)".
    Teacher homeroomTeacher;
    QDate date;
};

/// A student's absences of one semester, a line for each unless its note is too long for the sheet.
Document CetakLaporanAbsensi(const ListHeading& heading, const std::vector<Absence>& absences);

/// A student's behaviour notes of one semester, each beside its follow-up.
Document CetakLaporanPerilaku(const ListHeading& heading, const std::vector<Incident>& incidents);

} // namespace sorandi::conduct
