#pragma once

#include "domain/numbers.h"

namespace sorandi::ledger {

/// A mark as it is printed without decimals: 72.5 gives " 72". No value gives the empty text.
inline QString printedWhole(Number mark)
{
    return mark ? printedNumber(roundToEven(*mark)) : QString();
}

} // namespace sorandi::ledger
