#pragma once

#include "platform/database.h"
#include "widgets/grid.h"

namespace sorandi::editions {

/// Shows the aspects of the older aspect table for the subject in the grid, captioned with the subject in capitals,
/// and moves the focus into it. A pick hands over the aspect's text.
void DG1(Grid* grid, Database& db, const QString& namaMP);
/// The same with rows found otherwise.
void DG1(Grid* grid, const QString& namaMP, const QStringList& rows);

} // namespace sorandi::editions
