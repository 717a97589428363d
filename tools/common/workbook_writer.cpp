#include "common/workbook_writer.h"

#include "common/compound_file_writer.h"
#include "common/little_endian.h"
#include "platform/failure.h"

#include <QSaveFile>

#include <algorithm>

namespace sorandi {
namespace {

using xls::RecordType;
using xls::SectionType;

constexpr size_t rowCount = 65536;
constexpr int longestLabel = 255;
constexpr quint8 wideCharacters = 1;
/// The first fifteen formats of a workbook are styles; the next is that of an ordinary cell.
constexpr quint16 plainCellFormat = 15;

QByteArray section(SectionType type, const QByteArray& records)
{
    const QByteArray begin = littleEndian(xls::Version::Biff8, type).leftJustified(16, 0);
    return workbookRecord(RecordType::BeginOfSection, begin) + records + workbookRecord(RecordType::EndOfSection);
}

QByteArray words(std::initializer_list<quint16> values)
{
    QByteArray bytes;
    for (const quint16 value : values)
        bytes += littleEndian(value);
    return bytes;
}

/// What spreadsheet programs expect of every workbook: a window, fonts (Arial 10) and formats (General).
QByteArray defaultAppearance()
{
    const QByteArray window = words({0, 0, 16000, 9000, 0x38, 0, 0, 1, 600});
    const QByteArray font =
        words({200, 0, 0x7FFF, 400, 0, 0, 0}) + littleEndian(quint8{5}, wideCharacters) + wideText("Arial");
    const auto format = [](quint16 kind) {
        return workbookRecord(RecordType::CellFormat, words({0, 0, kind, 0x20, 0, 0, 0, 0, 0, 0x20C0}));
    };
    constexpr quint16 style = 0xFFF5, cell = 0x0001;
    return workbookRecord(RecordType::Window, window) + workbookRecord(RecordType::Font, font).repeated(4) +
           format(style).repeated(plainCellFormat) + format(cell);
}

/// The selected sheet, with grid lines and headings.
QByteArray sheetWindow()
{
    return workbookRecord(RecordType::SheetWindow, words({0x06B6, 0, 0, 64, 0, 0, 0, 0, 0}));
}

QByteArray dimensions(const SheetRows& rows)
{
    size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.size());
    return workbookRecord(RecordType::Dimensions,
                          littleEndian(0, quint32(rows.size())) + words({0, quint16(width), 0}));
}

QByteArray cellRecord(size_t row, size_t column, const Value& value)
{
    if (value.isNull())
        return {};
    const QString* text = std::get_if<QString>(&value.content());
    if (row >= rowCount || column >= xls::columnCount || (text && text->size() > longestLabel))
        throw Failure(QString("Sel pada baris %1, kolom %2 tidak muat dalam file .xls").arg(row + 1).arg(column + 1));
    const QByteArray placeAndFormat = littleEndian(quint16(row), quint16(column), plainCellFormat);
    if (!text)
        return workbookRecord(RecordType::Number, placeAndFormat + littleEndian(*value.number()));
    return workbookRecord(RecordType::Label,
                          placeAndFormat + littleEndian(quint16(text->size()), wideCharacters) + wideText(*text));
}

} // namespace

void writeWorkbook(const QString& path, const QString& sheetName, const SheetRows& rows)
{
    const QByteArray content = workbookFile(sheetName, rows);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw Failure("File " + path + " tidak dapat ditulis: " + file.errorString());
}

QByteArray workbookFile(const QString& sheetName, const SheetRows& rows)
{
    QByteArray records = dimensions(rows);
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t column = 0; column < rows[row].size(); ++column)
            records += cellRecord(row, column, rows[row][column]);
    return workbookFileOfRecords(sheetName, records + sheetWindow(), defaultAppearance());
}

QByteArray workbookFileOfRecords(const QString& sheetName, const QByteArray& sheetRecords,
                                 const QByteArray& workbookRecords)
{
    const auto workbookSection = [&](quint32 sheetOffset) {
        constexpr quint16 visibleWorksheet = 0;
        const QByteArray sheet =
            littleEndian(sheetOffset, visibleWorksheet, quint8(sheetName.size()), wideCharacters) + wideText(sheetName);
        return section(SectionType::Workbook, workbookRecords + workbookRecord(RecordType::Sheet, sheet));
    };
    return compoundFile("Workbook",
                        workbookSection(workbookSection(0).size()) + section(SectionType::Worksheet, sheetRecords));
}

QByteArray workbookRecord(RecordType type, const QByteArray& data)
{
    return littleEndian(type, quint16(data.size())) + data;
}

} // namespace sorandi
