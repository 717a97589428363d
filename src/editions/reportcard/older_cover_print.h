#pragma once

#include "printing/document.h"
#include "reportcard/cover/identity.h"

namespace sorandi::editions {

struct CoverSetPictures {
    QImage logo;  ///< The province's; a null image is left out.
    QImage photo; ///< The student's; a null image is left out.
};

/// The cover page with the school's address and the student's name in a ruled box, then the identity page.
Document CetakSampul(const reportcard::StudentIdentity& identity, const CoverSetPictures& pictures, QDate today);

} // namespace sorandi::editions
