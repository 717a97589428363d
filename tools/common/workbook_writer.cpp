#include "common/workbook_writer.h"

#include "common/compound_file_writer.h"
#include "common/little_endian.h"
#include "platform/failure.h"

#include <QSaveFile>

namespace sorandi {
namespace {

using xls::RecordType;
using xls::SectionType;

constexpr size_t rowCount = 65536;
constexpr int longestLabel = 255;
constexpr quint8 wideCharacters = 1;

QByteArray section(SectionType type, const QByteArray& records)
{
    const QByteArray begin = littleEndian(xls::Version::Biff8, type).leftJustified(16, 0);
    return workbookRecord(RecordType::BeginOfSection, begin) + records + workbookRecord(RecordType::EndOfSection);
}

QByteArray cellRecord(size_t row, size_t column, const Value& value)
{
    if (value.isNull())
        return {};
    const QString* text = std::get_if<QString>(&value.content());
    if (row >= rowCount || column >= xls::columnCount || (text && text->size() > longestLabel))
        throw Failure(QString("Sel pada baris %1, kolom %2 tidak muat dalam file .xls").arg(row + 1).arg(column + 1));
    const QByteArray placeAndFormat = littleEndian(quint16(row), quint16(column), quint16{0});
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
    QByteArray records;
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t column = 0; column < rows[row].size(); ++column)
            records += cellRecord(row, column, rows[row][column]);
    return workbookFileOfRecords(sheetName, records);
}

QByteArray workbookFileOfRecords(const QString& sheetName, const QByteArray& sheetRecords,
                                 const QByteArray& workbookRecords)
{
    const auto workbookSection = [&](quint32 sheetOffset) {
        constexpr quint16 visibleWorksheet = 0;
        const QByteArray sheet =
            littleEndian(sheetOffset, visibleWorksheet, quint8(sheetName.size()), wideCharacters) + wideText(sheetName);
        return section(SectionType::Workbook, workbookRecord(RecordType::Sheet, sheet) + workbookRecords);
    };
    return compoundFile("Workbook",
                        workbookSection(workbookSection(0).size()) + section(SectionType::Worksheet, sheetRecords));
}

QByteArray workbookRecord(RecordType type, const QByteArray& data)
{
    return littleEndian(type, quint16(data.size())) + data;
}

} // namespace sorandi
