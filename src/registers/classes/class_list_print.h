#pragma once

#include "domain/roster.h"
#include "printing/document.h"

#include <QDate>

namespace sorandi::registers {

struct ClassList {
    QString Namsek;
    QString title;
    QString Kelas;
    QString Pararel;
    QDate date;
    Teacher homeroomTeacher;
    std::vector<Student> students;
};

/// The students of a parallel group with empty columns for signatures and remarks, signed by the homeroom teacher.
Document CetakDaftarKelas(const ClassList& list);

} // namespace sorandi::registers
