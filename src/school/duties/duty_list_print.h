#pragma once

#include "printing/document.h"
#include "school/duties/duties.h"

namespace sorandi::school {

/// The subject teachers of one class.
Document CetakDaftarGuruMP(const QString& Namsek, const QString& Kelas, const std::vector<Duty>& duties);

/// The homeroom teachers, counsellors and staff.
Document CetakDaftarWaliKelas(const QString& Namsek, const std::vector<Duty>& duties);

} // namespace sorandi::school
