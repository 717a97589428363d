#pragma once

#include "domain/school_record.h"

#include <vector>

// The students' security numbers, `dataprisiswa.TND`. A student who has none yet holds "-".

namespace sorandi::access {

struct NumberedStudent {
    QString NIS;
    QString Namalengkap;
    QString TND;
};

bool anyStudentIsNumbered(Database& db);

/// Numbers the students of the group who have no number yet, and returns the whole group by exam number.
std::vector<NumberedStudent> assignSecurityNumbers(Database& db, const SchoolRecord& school, const QString& Kelas,
                                                   const QString& Pararel);

} // namespace sorandi::access
