#pragma once

#include "domain/school_record.h"
#include "printing/document.h"
#include "registers/categories/alumni_lists.h"

namespace sorandi::registers {

/// Eight alumni a page, signed by the head of school.
Document CetakDaftarAlumni(const AlumniList& list, const SchoolRecord& school);

} // namespace sorandi::registers
