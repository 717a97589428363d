#pragma once

#include "domain/school_record.h"
#include "printing/document.h"
#include "school/teachers/teachers.h"

namespace sorandi::school {

struct TeacherList {
    SchoolRecord school;
    Personnel personnel;
    QString title;
    /// Heads a last column that is left empty, for signatures or notes.
    QString extraColumn;
    QDate date;
    std::vector<Employee> people;
};

/// The list of the teachers or of the staff, signed by the head of school.
Document CetakDaftarGuru(const TeacherList& list);

} // namespace sorandi::school
