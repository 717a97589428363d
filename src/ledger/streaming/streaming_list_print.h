#pragma once

#include "ledger/streaming/streaming_list.h"
#include "printing/document.h"

namespace sorandi {
class Canvas;
}

namespace sorandi::ledger {

/// The group's values in the programme's key subjects with each student's advice, signed by the homeroom teacher.
Document CetakSeleksi(const StreamingList& list);

/// The older advice cell, which nothing prints: the advice a little right of the list's, ending the student's line.
void CetakSaranRerata(Canvas& page, bool advised);

} // namespace sorandi::ledger
