#pragma once

#include "platform/workbook/workbook.h"

namespace sorandi::xls {

using Cause = WorkbookRefusal::Cause;

/// The refusal with its words. The reader's layers throw it; parseWorksheet() catches and returns it.
WorkbookRefusal refusal(Cause cause, const QString& sheetName = {});

/// Refuses the file as damaged unless the condition holds.
inline void require(bool condition)
{
    if (!condition)
        throw refusal(Cause::Damaged);
}

} // namespace sorandi::xls
