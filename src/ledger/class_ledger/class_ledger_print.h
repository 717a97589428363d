#pragma once

#include "ledger/class_ledger/class_ledger.h"
#include "printing/document.h"

namespace sorandi::ledger {

/// The group's marks in every subject, ten students to a signed page. A group without students has no pages.
Document CetakLegger(const ClassLedger& ledger);

} // namespace sorandi::ledger
