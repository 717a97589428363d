#pragma once

#include "platform/database.h"

namespace sorandi::students {

/// Moves a student, whatever the reason for leaving, to the alumni register, in one transaction. Health, hobbies and
/// scholarships are not carried over. Returns false, and changes nothing, when an alumnus already has the NIS.
[[nodiscard]] bool PindahkanKeAlumni(Database& db, const QString& NIS);

} // namespace sorandi::students
