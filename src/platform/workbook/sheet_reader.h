#pragma once

#include "platform/workbook/workbook.h"

namespace sorandi::xls {

/// Finds a worksheet in the records of a workbook stream and reads its cells. Throws a WorkbookRefusal.
Worksheet readSheet(const QByteArray& stream, const QString& sheetName);

} // namespace sorandi::xls
