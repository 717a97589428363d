#pragma once

#include "editions/scoring/score_transfers.h"
#include "platform/database.h"

// The steps of a score transfer that the set-up windows, the transfer windows and the scan scoring share.

namespace sorandi::editions {

enum class ImportOutcome { Staged, Refused, GateRefused };

/// Passes the gate of the test's duty, stages the worksheet of its workbook and tells the user how it went. After a
/// refused gate the window closes.
ImportOutcome importShownTest(Database& db, const QString& FolderDatabase, const Record& test, const char* sheetName,
                              const char* importError);

/// Tells how a processing went: why it wrote nothing, that there was nothing to process, or the window's end message.
void tellProcessed(const Processed& processed, const QString& endMessage);

} // namespace sorandi::editions
