#pragma once

#include "printing/document.h"
#include "reportcard/cover/identity.h"

namespace sorandi::reportcard {

/// The student's seventeen particulars, signed by the head of school. A null photo leaves its place empty.
Document CetakIdentitasSiswa(const StudentIdentity& identity, const QImage& photo, QDate date);

} // namespace sorandi::reportcard
