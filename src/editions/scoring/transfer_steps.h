#pragma once

#include "platform/database.h"

// The steps of a score transfer that the set-up windows and the transfer windows share.

namespace sorandi::editions {

enum class ImportOutcome { Staged, Refused, GateRefused };

/// Passes the gate of the test's duty, stages the worksheet of its workbook and tells the user how it went. After a
/// refused gate the window closes.
ImportOutcome importShownTest(Database& db, const QString& FolderDatabase, const Record& test, const char* sheetName,
                              const char* importError);

} // namespace sorandi::editions
