#pragma once

#include "sample_school/people.h"

// Plain drawings in the folder `Gambar`, where a school would put its scans.

namespace sorandi::sample {

/// Stand-ins for the school's logo, the region's and the national emblem.
void drawLogos(const QString& folder);

/// A passport picture in school uniform; `key` is a NIS or a NIP.
void drawPhoto(const QString& folder, const QString& key, Sex sex);

} // namespace sorandi::sample
