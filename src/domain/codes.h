#pragma once

#include <QString>

#include <optional>

namespace sorandi {

class Database;

/// The keys of one table that the program issues itself: a prefix and a number padded with zeros.
struct CodeSeries {
    const char* prefix;
    int digits;
    int lastNumber;
    const char* table;
    const char* column;
};

inline constexpr CodeSeries subjectDutyCodes = {"MP", 5, 9'999, "matapel", "KodeMP"};
inline constexpr CodeSeries staffDutyCodes = {"BK", 5, 9'999, "mataBK", "KodeBK"};
inline constexpr CodeSeries fatherCodes = {"OT", 8, 9'999'999, "dataortu", "KTP"}; ///< Guardians too.
inline constexpr CodeSeries motherCodes = {"IB", 8, 9'999'999, "dataibu", "KTP"};

/// One more than the highest code present, so a deleted highest code is issued again. No value when the series is
/// used up. Nothing is reserved: another computer gets the same code until a row with it has been stored.
std::optional<QString> nextCode(Database& db, const CodeSeries& series);

} // namespace sorandi
