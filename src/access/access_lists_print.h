#pragma once

#include "access/duty_passwords.h"
#include "access/security_numbers.h"
#include "printing/document.h"

#include <QDate>

// The lists from which passwords and security numbers are handed out.

namespace sorandi::access {

/// The subject teachers' passwords, signed by the administrator.
Document CetakPasswordGuruMP(const std::vector<DutyPassword>& duties, const Teacher& administrator);

/// The passwords of the homeroom teachers, counsellors and staff, signed by the administrator.
Document CetakPasswordGuruBK(const std::vector<DutyPassword>& duties, const Teacher& administrator);

struct SecurityNumberList {
    SchoolRecord school;
    QString Kelas;
    QString Pararel;
    QDate date;
    std::vector<NumberedStudent> students;
};

/// The security numbers of one parallel group, signed by the head of school.
Document CetakDaftarNomorPengaman(const SecurityNumberList& list);

} // namespace sorandi::access
