#pragma once

#include "ledger/streaming/streaming_list.h"
#include "printing/document.h"

namespace sorandi::ledger {

/// The group's values in the programme's key subjects with each student's advice, signed by the homeroom teacher.
Document CetakSeleksi(const StreamingList& list);

} // namespace sorandi::ledger
