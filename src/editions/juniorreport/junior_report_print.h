#pragma once

#include "editions/juniorreport/junior_report.h"
#include "printing/document.h"

namespace sorandi::editions {

/// The report across the sheet, ten tests to a page; the students' means, the class mean, its comment and the footer
/// stand on the last page, or on a page of their own when the last table leaves them no room.
Document CetakLaporanJunior(const JuniorReport& report);

} // namespace sorandi::editions
