#pragma once

#include "registers/sheets/register_sheets.h"

#include <array>

// What a register sheet asks and where each answer comes from. One table serves both sheets.

namespace sorandi::registers {

/// A piece of an answer: a fixed text, or a column of the section's row.
struct Piece {
    using Format = std::function<QString(const Value&)>;

    Piece(const char* fixedText) : text(fixedText) {}
    Piece(QString column, Format format) : text(std::move(column)), format(std::move(format)) {}

    QString text;
    /// Empty for a fixed text.
    Format format;
};

/// What kind of line an item is.
enum class Line {
    Numbered, ///< Takes the sheet's next number.
    Sub,      ///< Indented under a numbered item.
    ShallowSub,
    DeepSub,
    RunOn,     ///< Indented; the answer follows the label directly, without a colon.
    Continued, ///< More of the answer above, without label or colon.
    DeathDate, ///< Indented; only for a parent who has died.
};

using SheetRow = std::optional<Record> RegisterSheet::*;

struct SheetItem {
    Line line;
    QString label;
    /// Empty for an item that only heads those under it.
    std::vector<Piece> answer;
    /// No value for an item of both sheets.
    std::optional<Register> only;
    /// For an answer that is not in the section's row.
    SheetRow row = nullptr;
};

struct SheetSection {
    /// With its letter.
    QString heading;
    SheetRow row;
    std::vector<SheetItem> items;
    /// The row is another person's, so every answer is a dash where that person is not recorded.
    bool isRelative = false;
    int emptyLinesBefore = 1;
};

/// A sheet's sections in their two columns, with only that sheet's items, and these numbered.
std::array<std::vector<SheetSection>, 2> sheetColumns(Register of);

} // namespace sorandi::registers
