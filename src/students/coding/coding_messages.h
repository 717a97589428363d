#pragma once

#include "students/coding/coding.h"

namespace sorandi::students {

/// Tells the user why no exam number was written.
void showRefusal(CodingRefusal refusal);

} // namespace sorandi::students
