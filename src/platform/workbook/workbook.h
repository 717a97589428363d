#pragma once

#include <QString>

#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace sorandi {

/// What a cell of a worksheet holds; for a formula, the result stored with it.
/// A truth value is the text "TRUE" or "FALSE", so that it never passes for a score of 1 or 0.
struct WorksheetCell {
    enum class Kind { Empty, Text, Number, Error };

    Kind kind = Kind::Empty;
    /// The text as typed, a number in at most 15 digits whatever its cell's format, or an error such as "#DIV/0!".
    QString text;
    double number = 0;

    bool operator==(const WorksheetCell&) const = default;
};

/// A row of a worksheet with the cells that are not empty.
struct WorksheetRow {
    /// As the spreadsheet program shows it, from 1.
    int number = 0;
    /// By column; column A is 0.
    std::map<int, WorksheetCell> cells;

    /// The cell in that column, which may be an empty one.
    WorksheetCell cell(int column) const;
};

/// A worksheet read as a table. Rows that hold nothing are left out.
struct Worksheet {
    /// The first row that holds anything.
    WorksheetRow header;
    /// The rows below the header, from top to bottom.
    std::vector<WorksheetRow> rows;

    /// The leftmost column with that header, whatever its letter case and the blanks around it.
    std::optional<int> column(const QString& name) const;
};

/// Why a worksheet could not be read. The user can mend each of these.
struct WorkbookRefusal {
    enum class Cause {
        MissingFile,
        Unreadable,
        TooLarge,
        OtherFormat,
        OlderExcel, ///< Excel 2.x, 3.0 or 4.0, whose files are no compound files.
        Protected,
        Damaged,
        MissingWorksheet
    };

    Cause cause;
    /// For the user, to follow the file's name in a message.
    QString reason;
};

using WorksheetOrRefusal = std::variant<Worksheet, WorkbookRefusal>;

/// Reads the worksheet of that name, in any letter case, from an .xls file (BIFF5 or BIFF8).
WorksheetOrRefusal readWorksheet(const QString& path, const QString& sheetName);

/// The same for the content of such a file.
WorksheetOrRefusal parseWorksheet(const QByteArray& file, const QString& sheetName);

} // namespace sorandi
