#pragma once

#include "platform/database.h"

namespace sorandi::sample {

/// Prints every kind of document of a sample school of all seven classes, through the windows, as PDFs into the
/// folder. Returns how many. A message that is not expected, and text off the sheet, are thrown as a Failure.
int printDocuments(Database& db, const QString& folder);

} // namespace sorandi::sample
