#pragma once

#include "platform/workbook/workbook.h"

// The ways in which a record stores a cell's value.

namespace sorandi::xls {

/// The empty text, which is how a formula says "nothing here", makes an empty cell.
WorksheetCell textCell(const QString& text);

/// From the bits of a double.
WorksheetCell numberCell(quint64 bits);

/// From a number packed into 32 bits: a whole number or the upper bits of a double, perhaps in hundredths.
WorksheetCell rkCell(quint32 packed);

/// From a truth value or the code of an error.
WorksheetCell booleanOrErrorCell(quint8 value, bool isError);

/// From the stored result of a formula; nothing when that is a text, which follows in a record of its own.
std::optional<WorksheetCell> formulaCell(quint64 result);

} // namespace sorandi::xls
