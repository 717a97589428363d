/*
 * Builds .xls content in memory as a chain of little-endian records, and only writeWorkbook
 * touches the disk. Rows turn into cell records, which workbookFile sets between the sheet's
 * dimensions and its window. workbookFileOfRecords then wraps them in a worksheet section, puts a
 * workbook section that points to it in front, and hands both to the compound file.
 * olderWorkbookFile shares the little-endian helpers but not this path: it has record numbers of
 * its own and returns the bare stream.
 */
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

// A count, so the last valid row index is 65535, the largest that the two bytes of a cell's row
// can hold.
constexpr size_t rowCount = 65536;
// Counted in UTF-16 units, as QString::size() does, so a character outside the basic plane takes
// two.
constexpr int longestLabel = 255;
// The flag byte between a text's length and its characters, which says that each takes two bytes.
// It has to go with wideText.
constexpr quint8 wideCharacters = 1;
/// The first fifteen formats of a workbook are styles; the next is that of an ordinary cell.
constexpr quint16 plainCellFormat = 15;

QByteArray section(SectionType type, const QByteArray& records)
{
    // The opening record of BIFF8 is 16 bytes long, so zeros fill what follows the version and the
    // type.
    const QByteArray begin = littleEndian(xls::Version::Biff8, type).leftJustified(16, 0);
    return workbookRecord(RecordType::BeginOfSection, begin) + records + workbookRecord(RecordType::EndOfSection);
}

// The parameter type makes each value two bytes wide. Passed to littleEndian directly, a plain
// literal such as 0 would be written as an int, with four.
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
    // The height is in twentieths of a point, so 200 is 10 points. The 5 is the number of letters
    // in "Arial" and must change with the name.
    const QByteArray font =
        words({200, 0, 0x7FFF, 400, 0, 0, 0}) + littleEndian(quint8{5}, wideCharacters) + wideText("Arial");
    const auto format = [](quint16 kind) {
        return workbookRecord(RecordType::CellFormat, words({0, 0, kind, 0x20, 0, 0, 0, 0, 0, 0x20C0}));
    };
    // The upper twelve bits name the parent style: 0xFFF means none, as in a style itself, and 0
    // rests the cell format on the first style.
    constexpr quint16 style = 0xFFF5, cell = 0x0001;
    // A format's index is its place among these records. The styles take 0 to 14, so the cell
    // format lands on 15, the index that each cell record carries.
    return workbookRecord(RecordType::Window, window) + workbookRecord(RecordType::Font, font).repeated(4) +
           format(style).repeated(plainCellFormat) + format(cell);
}

/// The selected sheet, with grid lines and headings.
QByteArray sheetWindow()
{
    return workbookRecord(RecordType::SheetWindow, words({0x06B6, 0, 0, 64, 0, 0, 0, 0, 0}));
}

// The limits are one past the last row and column: three rows, the longest with two cells, give
// rows 0 to 3 and columns 0 to 2. No rows give zeros throughout.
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
    // An empty cell has no record. As this comes before the limits are checked, an empty cell
    // beyond them is no failure.
    if (value.isNull())
        return {};
    const QString* text = std::get_if<QString>(&value.content());
    // Must precede the narrowing to quint16 below, where row 65536 would turn into row 0. The
    // message counts rows and columns from 1.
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
    // Built before the file is opened, so a cell that does not fit throws without touching the
    // disk.
    const QByteArray content = workbookFile(sheetName, rows);
    QSaveFile file(path);
    // QSaveFile replaces the target only in commit(), which is reached only after a complete
    // write. After a failure an existing file keeps its old content.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw Failure("File " + path + " tidak dapat ditulis: " + file.errorString());
}

QByteArray workbookFile(const QString& sheetName, const SheetRows& rows)
{
    return workbookFileOfRecords(sheetName, dimensions(rows) + cellRecords(rows) + sheetWindow(), defaultAppearance());
}

QByteArray cellRecords(const SheetRows& rows)
{
    QByteArray records;
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t column = 0; column < rows[row].size(); ++column)
            records += cellRecord(row, column, rows[row][column]);
    return records;
}

QByteArray formulaRecords(RecordType type, quint16 row, quint16 column, const Value& result)
{
    // A result that is no number is marked by sixteen ones at the top, with its type in the lowest byte.
    constexpr quint64 textResult = 0xFFFF'0000'0000'0000, emptyTextResult = textResult | 3;
    // Each token opens a constant in the formula: the first is followed by the number, the second
    // by a one-byte length, the flag and the characters.
    constexpr quint8 numberToken = 0x1F, textToken = 0x17;
    const QString* text = std::get_if<QString>(&result.content());
    QByteArray formula;
    // An empty text and no value differ here: the first still gets a FormulaText record below, the
    // second is marked as empty in the result and gets none.
    if (text)
        formula = littleEndian(textToken, quint8(text->size()), wideCharacters) + wideText(*text);
    else if (!result.isNull())
        formula = littleEndian(numberToken, *result.number());
    else
        formula = littleEndian(textToken, quint8{0}, wideCharacters);
    const QByteArray stored = text ? littleEndian(textResult)
                                   : (result.isNull() ? littleEndian(emptyTextResult) : littleEndian(*result.number()));
    // BIFF5 put four bytes that nobody reads between the flags and the formula.
    const QByteArray unused = type == RecordType::Formula ? QByteArray(4, 0) : QByteArray();
    // The length before the formula counts its tokens alone, not the unused bytes: a number gives
    // 9, one for the token and eight for the value.
    QByteArray records =
        workbookRecord(type, littleEndian(row, column, plainCellFormat) + stored + littleEndian(quint16{0}) + unused +
                                 littleEndian(quint16(formula.size())) + formula);
    if (text)
        records += workbookRecord(RecordType::FormulaText,
                                  littleEndian(quint16(text->size()), wideCharacters) + wideText(*text));
    return records;
}

QByteArray olderWorkbookFile(xls::OlderBeginning version, const SheetRows& rows)
{
    // Excel 2.x numbered the records of cells apart; 3.0 and 4.0 give them the numbers that later versions kept.
    const bool isBiff2 = version == xls::OlderBeginning::Biff2;
    const quint16 dimensionsType = isBiff2 ? 0x0000 : 0x0200, numberType = isBiff2 ? 0x0003 : 0x0203,
                  labelType = isBiff2 ? 0x0004 : 0x0204;
    constexpr quint16 worksheet = 0x0010;
    // Excel 2.x gives a cell three bytes of attributes, the later two an index of a format.
    const QByteArray format = isBiff2 ? QByteArray(3, 0) : littleEndian(quint16{0});
    // Takes a bare number as the type, since the numbers of these versions are chosen above and
    // not taken from RecordType.
    const auto record = [](quint16 type, const QByteArray& data) {
        return littleEndian(type, quint16(data.size())) + data;
    };

    size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.size());
    // The version and the build that follow are read by no program.
    QByteArray file =
        record(quint16(version), littleEndian(quint16{0}, worksheet) + (isBiff2 ? QByteArray() : words({0})));
    // As in dimensions(), the limits are one past the last row and column, but here rows too take
    // only two bytes.
    file += record(dimensionsType, words({0, quint16(rows.size()), 0, quint16(width)}) +
                                       (isBiff2 ? QByteArray() : littleEndian(quint16{0})));
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t column = 0; column < rows[row].size(); ++column) {
            const Value& value = rows[row][column];
            const QByteArray place = littleEndian(quint16(row), quint16(column)) + format;
            if (const QString* text = std::get_if<QString>(&value.content())) {
                // These versions store one byte a character, so the length is that of the bytes.
                // Characters outside Latin-1 do not survive.
                const QByteArray bytes = text->toLatin1();
                file += record(
                    labelType,
                    place + (isBiff2 ? littleEndian(quint8(bytes.size())) : littleEndian(quint16(bytes.size()))) +
                        bytes);
            } else if (!value.isNull()) {
                file += record(numberType, place + littleEndian(*value.number()));
            }
        }
    return file + record(quint16(RecordType::EndOfSection), {});
}

QByteArray workbookFileOfRecords(const QString& sheetName, const QByteArray& sheetRecords,
                                 const QByteArray& workbookRecords)
{
    // The Sheet record holds the offset of the worksheet section, which is the size of the very
    // section that contains the record. The offset always takes four bytes, so a first pass with 0
    // measures the size and a second writes it: if the first gives 700 bytes, the worksheet starts
    // at byte 700.
    const auto workbookSection = [&](quint32 sheetOffset) {
        constexpr quint16 visibleWorksheet = 0;
        const QByteArray sheet =
            littleEndian(sheetOffset, visibleWorksheet, quint8(sheetName.size()), wideCharacters) + wideText(sheetName);
        return section(SectionType::Workbook, workbookRecords + workbookRecord(RecordType::Sheet, sheet));
    };
    return compoundFile("Workbook",
                        workbookSection(workbookSection(0).size()) + section(SectionType::Worksheet, sheetRecords));
}

// The length counts the data without the type and the length themselves, so a record without data
// has length 0. It takes two bytes, which bounds the data at 65535.
QByteArray workbookRecord(RecordType type, const QByteArray& data)
{
    return littleEndian(type, quint16(data.size())) + data;
}

} // namespace sorandi
