#pragma once

#include "domain/school_record.h"
#include "printing/document.h"
#include "registers/sheets/register_sheets.h"

namespace sorandi::registers {

/// A student's sheet, with the photo beside the head of school's signature. A null image leaves its place empty.
Document CetakBukuInduk(const RegisterSheet& sheet, const SchoolRecord& school, QDate date, const QImage& photo);

/// An alumnus's sheet.
Document CetakBukuIndukAlumni(const RegisterSheet& sheet, const SchoolRecord& school, QDate date);

} // namespace sorandi::registers
