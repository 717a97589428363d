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

/// The records of the cells alone, for a sheet that adds cells of its own.
QByteArray cellRecords(const SheetRows& rows);

/// The records of a formula cell with the result that a spreadsheet program stored with it: a number, a text (which
/// follows in a record of its own) or no value for an empty text. `type` is `Formula`, or `OlderFormula`, the record
/// of BIFF4 that some programs still write. The formula itself is the result as a constant.
QByteArray formulaRecords(xls::RecordType type, quint16 row, quint16 column, const Value& result);

/// The content of a file of Excel 2.x, 3.0 or 4.0: no compound file, but the bare records of one worksheet.
QByteArray olderWorkbookFile(xls::OlderBeginning version, const SheetRows& rows);

} // namespace sorandi
