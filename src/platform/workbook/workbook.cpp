#include "platform/workbook/workbook.h"

#include "platform/workbook/bytes.h"
#include "platform/workbook/compound_file.h"
#include "platform/workbook/refusal.h"
#include "platform/workbook/sheet_reader.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace sorandi {
namespace {

using xls::Cause;
using xls::refusal;

/// A whole school's answers take less than one megabyte.
constexpr qint64 maximumFileSize = 32 * 1024 * 1024;

/// Whether the file begins as a workbook of an Excel older than 5.0 does; a text or a newer format cannot.
bool isOlderExcel(const QByteArray& file)
{
    using xls::OlderBeginning;
    if (file.size() < 8)
        return false;
    const OlderBeginning type{xls::integerAt<quint16>(file, 0)};
    return (type == OlderBeginning::Biff2 || type == OlderBeginning::Biff3 || type == OlderBeginning::Biff4) &&
           std::ranges::count(xls::olderDocumentKinds, xls::integerAt<quint16>(file, 6)) > 0;
}

QByteArray workbookStream(const QByteArray& file)
{
    if (!file.startsWith(xls::compound::signature))
        throw refusal(isOlderExcel(file) ? Cause::OlderExcel : Cause::OtherFormat);
    const xls::CompoundFile container(file);
    // BIFF8 before BIFF5: a file saved for both holds the two, and the older one loses letters and rows.
    for (const char* name : {"Workbook", "Book"})
        if (container.contains(name))
            return container.stream(name);
    // An .xlsx file with a password is a compound file too.
    throw refusal(container.contains("EncryptedPackage") ? Cause::Protected : Cause::OtherFormat);
}

} // namespace

WorksheetCell WorksheetRow::cell(int column) const
{
    const auto found = cells.find(column);
    return found == cells.end() ? WorksheetCell{} : found->second;
}

std::optional<int> Worksheet::column(const QString& name) const
{
    for (const auto& [column, cell] : header.cells)
        if (cell.text.trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return column;
    return std::nullopt;
}

WorksheetOrRefusal readWorksheet(const QString& path, const QString& sheetName)
{
    const QFileInfo entry(path);
    if (!entry.exists())
        return refusal(Cause::MissingFile);
    QFile file(path);
    if (!entry.isFile() || !file.open(QIODevice::ReadOnly))
        return refusal(Cause::Unreadable);
    const qint64 size = file.size();
    if (size > maximumFileSize)
        return refusal(Cause::TooLarge);
    const QByteArray content = file.read(size);
    if (content.size() != size)
        return refusal(Cause::Unreadable);
    return parseWorksheet(content, sheetName);
}

WorksheetOrRefusal parseWorksheet(const QByteArray& file, const QString& sheetName)
{
    try {
        return xls::readSheet(workbookStream(file), sheetName);
    } catch (const WorkbookRefusal& refused) {
        return refused;
    }
}

} // namespace sorandi
