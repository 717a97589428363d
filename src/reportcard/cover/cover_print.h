#pragma once

#include "domain/school_record.h"
#include "printing/canvas.h"

namespace sorandi::reportcard {

/// What the cover and the school-profile page are made of. Key and name may be empty.
struct Cover {
    SchoolRecord school;
    QString NIS;
    QString Nama;
    QImage nationalEmblem;
    QImage schoolLogo;
};

/// The cover. Its box holds the registration number as it would be issued today, which is not stored.
Document CetakCover(const Cover& cover);

/// The school's particulars, under the same box, emblem and title.
Document CetakProfilSekolah(const Cover& cover);

/// Ends a page of the cover set with the product line in this face.
Document finishCoverPage(Canvas& page, const QString& face);

} // namespace sorandi::reportcard
