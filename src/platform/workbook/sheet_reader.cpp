/*
 * Turns the records of a workbook stream into the table of one worksheet. One cursor serves two
 * stages: the workbook's own section gives the version, the code page, the shared strings and the
 * offset of the named sheet, then a jump to that offset starts the sheet's section, whose cells
 * are gathered by row and column. The order matters, since version and code page decide how later
 * texts are read, and cells refer to shared strings by index. Input that is damaged, protected or
 * too large ends the reading with a thrown WorkbookRefusal.
 */
#include "platform/workbook/sheet_reader.h"

#include "platform/workbook/cell_values.h"
#include "platform/workbook/record_reader.h"
#include "platform/workbook/refusal.h"

#include <QStringList>

#include <utility>

namespace sorandi::xls {
namespace {

/// A cell or a shared string takes many times more room in memory than in the file, so their number is limited too.
constexpr int maximumValues = 1'000'000;

class SheetReader {
public:
    explicit SheetReader(const QByteArray& stream) : m_records(stream) {}

    Worksheet read(const QString& sheetName)
    {
        const std::optional<quint32> offset = readWorkbookSection(sheetName);
        if (!offset)
            throw refusal(Cause::MissingWorksheet, sheetName);
        m_records.seek(*offset);
        readSheetSection();
        return takeWorksheet();
    }

private:
    // Both count from 0; takeWorksheet() adds 1 to the row for the user.
    struct Place {
        int row;
        int column;
    };

    /// Reads what all sheets share, and tells where the named one begins.
    std::optional<quint32> readWorkbookSection(const QString& sheetName)
    {
        readVersion();
        std::optional<quint32> offset;
        bool hasCodePage = false; // A workbook has one; setting up a decoder for each of millions would take long.
        // Runs to the end of the section even once the sheet is found, because the shared strings
        // may come after the list of sheets.
        for (RecordType type; (type = m_records.next()) != RecordType::EndOfSection;) {
            if (type == RecordType::FilePassword)
                throw refusal(Cause::Protected);
            // A second code page fails this test and matches no branch below, so the first stays
            // in force.
            if (type == RecordType::CodePage && !std::exchange(hasCodePage, true))
                m_records.setCodePage(m_records.read<quint16>());
            else if (type == RecordType::SharedStrings)
                readSharedStrings();
            else if (type == RecordType::Sheet && !offset)
                offset = readOffsetIfNamed(sheetName);
        }
        return offset;
    }

    void readVersion()
    {
        require(m_records.next() == RecordType::BeginOfSection);
        const auto version = m_records.read<Version>();
        if ((version != Version::Biff5 && version != Version::Biff8) ||
            m_records.read<SectionType>() != SectionType::Workbook)
            throw refusal(Cause::OtherFormat);
        m_records.setVersion(version);
    }

    // Gives no offset for a chart or macro sheet of that name, so the search goes on to later
    // entries. The offset counts from the beginning of the stream, as seek() expects.
    std::optional<quint32> readOffsetIfNamed(const QString& sheetName)
    {
        const auto offset = m_records.read<quint32>();
        m_records.skip(1);                                      // Whether the sheet is hidden.
        const bool isWorksheet = m_records.read<quint8>() == 0; // Not a chart or a macro sheet.
        const QString name = m_records.readText(m_records.read<quint8>());
        return isWorksheet && name.compare(sheetName, Qt::CaseInsensitive) == 0 ? std::optional(offset) : std::nullopt;
    }

    void readSharedStrings()
    {
        m_records.skip(4); // How often they are used.
        // The stated count is only an upper bound: a table that ends sooner is taken as it is, and
        // readValue() refuses an index beyond what was read.
        for (auto left = m_records.read<quint32>(); left > 0 && !m_records.atEnd(); --left) {
            // Checked before the next string is read, so 1,000,000 pass and one more is refused.
            if (m_sharedStrings.size() == maximumValues)
                throw refusal(Cause::TooLarge);
            m_sharedStrings.append(readText());
        }
    }

    void readSheetSection()
    {
        require(m_records.next() == RecordType::BeginOfSection);
        m_records.skip(sizeof(Version));
        require(m_records.read<SectionType>() == SectionType::Worksheet);
        // A chart on the sheet is a section within it, whose data points look like cells.
        for (int depth = 1; depth > 0;) {
            // A chart's beginning raises the depth to 2 and its end brings it back to 1; the
            // sheet's own end makes it 0 and stops the loop.
            const RecordType type = m_records.next();
            if (type == RecordType::BeginOfSection)
                ++depth;
            else if (type == RecordType::EndOfSection)
                --depth;
            else if (depth == 1)
                readCells(type);
        }
        // A formula still waiting here would otherwise lose its cell without a word.
        require(!m_formulaAwaitingText);
    }

    void readCells(RecordType type)
    {
        switch (type) {
        case RecordType::Label:
        case RecordType::RichLabel:
        case RecordType::SharedLabel:
        case RecordType::Number:
        case RecordType::Rk:
        case RecordType::BooleanOrError: {
            const Place place = readPlace();
            return store(place, readValue(type));
        }
        case RecordType::MultipleRk:
            return readRunOfNumbers();
        case RecordType::Formula:
        case RecordType::OlderFormula:
            return readFormula();
        case RecordType::FormulaText:
            // The exchange ends the wait, so a text serves one formula. With no formula waiting,
            // the record is left unread.
            if (const auto place = std::exchange(m_formulaAwaitingText, std::nullopt))
                store(*place, textCell(readText()));
            return;
        default: // Blank cells, formats and all else that holds no value.
            return;
        }
    }

    WorksheetCell readValue(RecordType type)
    {
        skipCellFormat();
        switch (type) {
        case RecordType::SharedLabel: {
            // Held in 64 bits, so that an index of 2^31 or more stays positive and fails the check
            // below.
            const qint64 index = m_records.read<quint32>();
            require(index < m_sharedStrings.size());
            return textCell(m_sharedStrings.at(index));
        }
        case RecordType::Number:
            return numberCell(m_records.read<quint64>());
        case RecordType::Rk:
            return rkCell(m_records.read<quint32>());
        case RecordType::BooleanOrError: {
            // Read in a statement of its own, because C++ does not fix the order of two reads
            // among the arguments of one call.
            const auto value = m_records.read<quint8>();
            return booleanOrErrorCell(value, m_records.read<quint8>() != 0);
        }
        default:
            return textCell(readText());
        }
    }

    // Reads numbers side by side in one row, each 2 bytes of format and 4 of value. Three of them
    // leave 20 bytes after the place; these shrink to 14, 8 and 2, where the loop stops.
    void readRunOfNumbers()
    {
        // The record ends with the number of its last column.
        for (Place place = readPlace(); m_records.remaining() > 2; ++place.column)
            store(place, readValue(RecordType::Rk));
    }

    // When formulaCell() gives no cell, the result is a text in a later FormulaText record, and
    // the place is kept until that comes. Other records may stand between the two, but not another
    // formula.
    void readFormula()
    {
        require(!m_formulaAwaitingText);
        const Place place = readPlace();
        skipCellFormat();
        if (const auto cell = formulaCell(m_records.read<quint64>()))
            store(place, *cell);
        else
            m_formulaAwaitingText = place;
    }

    // Braces evaluate their items from left to right, so the row is read before the column, as the
    // record has them.
    Place readPlace() { return {m_records.read<quint16>(), m_records.read<quint16>()}; }
    QString readText() { return m_records.readText(m_records.read<quint16>()); }
    void skipCellFormat() { m_records.skip(2); }

    void store(Place place, const WorksheetCell& cell)
    {
        require(place.column < columnCount);
        // Leaving before m_rows is touched keeps rows without values out of it, which
        // takeWorksheet() relies on.
        if (cell.kind == WorksheetCell::Kind::Empty)
            return;
        // Counts what is stored, not distinct places: a cell given twice counts twice, and the
        // later value replaces the earlier.
        if (++m_cellCount > maximumValues)
            throw refusal(Cause::TooLarge);
        m_rows[place.row][place.column] = cell;
    }

    Worksheet takeWorksheet()
    {
        Worksheet sheet;
        // The map runs from top to bottom and each row in it has a cell, so the header is empty
        // for the first row alone. Rows 4 and 6 become a header numbered 5 and a first row
        // numbered 7.
        for (auto& [index, cells] : m_rows)
            (sheet.header.cells.empty() ? sheet.header : sheet.rows.emplace_back()) = {index + 1, std::move(cells)};
        return sheet;
    }

    RecordReader m_records;
    QStringList m_sharedStrings;
    std::map<int, std::map<int, WorksheetCell>> m_rows;
    int m_cellCount = 0;
    std::optional<Place> m_formulaAwaitingText;
};

} // namespace

Worksheet readSheet(const QByteArray& stream, const QString& sheetName)
{
    return SheetReader(stream).read(sheetName);
}

} // namespace sorandi::xls
