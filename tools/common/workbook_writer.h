#pragma once

#include "platform/value.h"
#include "platform/workbook/format.h"

#include <vector>

namespace sorandi {

/// The rows of a sheet from row 1, each with its cells from column A: a text, a number, or no value for an empty cell.
using SheetRows = std::vector<std::vector<Value>>;

/// Writes an .xls file of one worksheet, for tests and sample data. Throws a Failure when it cannot.
///
///     writeWorkbook(path, "SCAN", {{"NOUJIAN", "JAWABAN"}, {"0710001", "ABCDE"}, {"0710002", 12341}});
void writeWorkbook(const QString& path, const QString& sheetName, const SheetRows& rows);

/// The content of such a file.
QByteArray workbookFile(const QString& sheetName, const SheetRows& rows);

/// The same from ready-made records, for cells that SheetRows cannot express, such as errors.
QByteArray workbookFileOfRecords(const QString& sheetName, const QByteArray& sheetRecords,
                                 const QByteArray& workbookRecords = {});

/// One record of a workbook stream.
QByteArray workbookRecord(xls::RecordType type, const QByteArray& data = {});

} // namespace sorandi
