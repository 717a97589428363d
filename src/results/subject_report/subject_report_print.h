#pragma once

#include "printing/document.h"
#include "results/subject_report/subject_report.h"

namespace sorandi::results {

/// Five tests to a page, each page with every student. A report without tests has no pages.
Document CetakLaporanMataAjaran(const SubjectReport& report);

} // namespace sorandi::results
