#pragma once

#include "domain/roster.h"
#include "domain/school_record.h"
#include "printing/document.h"
#include "registers/categories/parent_lists.h"

namespace sorandi::registers {

struct FamilyReport {
    SchoolRecord school;
    QDate date;
    Teacher counsellor;
    ParentSelection selection;
    std::vector<Family> families;
};

/// Up to eight families a page, signed by the head of school and the counsellor. No families give no pages.
Document CetakDaftarOrtu(const FamilyReport& report);

} // namespace sorandi::registers
