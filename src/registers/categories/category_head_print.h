#pragma once

#include "printing/canvas.h"

namespace sorandi::registers {

/// The top of a page of the alumni and parent lists, down to where the table begins, in the font of its heads.
void categoryHead(Canvas& page, double x, const QString& Namsek, const QString& title, const QString& subtitle);

} // namespace sorandi::registers
