#pragma once

#include "domain/numbers.h"
#include "domain/test_types.h"

namespace sorandi::results {

/// What the subject report says of the class's mean; empty for a mean in no band. Attitude needs no target.
QString KeteranganKelas(TestType type, double classMean, Number target);

} // namespace sorandi::results
