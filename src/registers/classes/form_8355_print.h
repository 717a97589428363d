#pragma once

#include "domain/school_record.h"
#include "printing/document.h"
#include "registers/classes/form_8355.h"

namespace sorandi::registers {

/// Eight students a page, each page signed by the supervisor and the head of school. An empty group gives no pages.
Document Cetak8355(const ClassRegister& group, const SchoolRecord& school, QDate date);

} // namespace sorandi::registers
