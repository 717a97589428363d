#pragma once

#include "domain/school_record.h"

// The writing of the school's own record, the one row of `kop`. Everyone reads it through readSchoolRecord().

namespace sorandi::school {

/// The national school number is an NSS of 12 characters or a NIS of 5; only the length is tested.
bool isValidNDS(const QString& NDS);

/// Returns the record as it was stored. `typed.PIN` counts only while the school has no PIN, and `typed.Provinsi`
/// only for a village that the table of places does not know.
SchoolRecord storeSchoolRecord(Database& db, SchoolRecord typed);

/// What a new PIN brings about: every student loses the security number that was made with the old one, and the
/// rows of the register's detail tables that belong to no student are removed.
void resetForNewPIN(Database& db);

} // namespace sorandi::school
