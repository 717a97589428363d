#pragma once

#include "printing/canvas.h"

// The three columns with which both class reports begin. Each function leaves its line open.

namespace sorandi::results {

/// The tables are laid out in character positions of this width.
inline constexpr double jarakhuruf = 0.2;
inline constexpr double jarakbaris = 0.4;
/// Where every rule begins.
inline constexpr double posxawal = 1;

void putStudentHeads(Canvas& page);
void putStudent(Canvas& page, int position, const QString& NoPeserta, const QString& name);

/// The double rule above the column heads and the rule below them, at which the cursor is left.
void ruleHeads(Canvas& page, double posyawal, double posxakhir);

} // namespace sorandi::results
