#pragma once

#include "printing/document.h"
#include "reportcard/cover/identity.h"

namespace sorandi::reportcard {

/// Where the identity page of the older per-class cover set differs from ours.
struct IdentityLayout {
    /// The school the student came from, in item 11.
    QString previousSchool = "SD/MI.";
    /// The admission class in item 9 as the older set prints a class code: "XI/Ilmu-ilmu Alam".
    bool printsClassCodes = false;
    /// Item 13 tells the father's address even when the mother has the child in her care.
    bool fathersHome = false;
    /// Item 17 tells the guardian's work in the face of the other values rather than in that of the labels.
    bool plainGuardianWork = false;
    double photoX = 5;
    bool footer = true;
};

/// The student's seventeen particulars, signed by the head of school. A null photo leaves its place empty.
Document CetakIdentitasSiswa(const StudentIdentity& identity, const QImage& photo, QDate date,
                             const IdentityLayout& layout = {});

} // namespace sorandi::reportcard
