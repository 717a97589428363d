#pragma once

#include "domain/school_record.h"
#include "planningdocs/contents.h"
#include "printing/document.h"

namespace sorandi::planningdocs {

/// Where the earlier edition of the list differs.
struct TeacherListForm {
    bool legendOnEveryPage = false;
    /// The rule before the subject's code on a page that is full; the last page has it at 14.75.
    double fullPageCodeRule = 14.75;
};

/// The subject teachers of a class with their numbers of planned and held tests, signed by the head of school.
Document CetakDaftarGuru(const SchoolRecord& school, const QString& Kelas, const std::vector<DutyRow>& duties,
                         const TeacherListForm& form = {});

} // namespace sorandi::planningdocs
