#pragma once

#include "domain/school_record.h"
#include "planningdocs/contents.h"
#include "printing/document.h"

namespace sorandi::planningdocs {

/// The subject teachers of a class with their numbers of planned and held tests, signed by the head of school.
Document CetakDaftarGuru(const SchoolRecord& school, const QString& Kelas, const std::vector<DutyRow>& duties);

} // namespace sorandi::planningdocs
