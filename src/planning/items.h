#pragma once

#include "planning/planned_tests.h"
#include "planning/refusal.h"

// The questions of a test, `datates`.

namespace sorandi::planning {

inline constexpr int maxItems = 100;
/// An answer is one character, so no item can be worth more.
inline constexpr int highestMaximum = 9;

/// How the answer to an item earns its score.
enum class Marking {
    ByKey,        ///< 1 for the key's letter.
    RightOrWrong, ///< "1" or "0".
    Graded,       ///< A digit up to the item's maximum.
    Scale,        ///< A digit from 1 to 4.
};

Marking markingOf(const PlannedTest& test);

/// A letter, or "*" for an item that counts as right for everyone.
bool isKey(const QString& text);

/// Whether the item has the key or the maximum that its test's form needs.
bool isComplete(const TestItem& item, Marking marking);

/// Makes the stored items follow the header's number of items and indicators. What the teacher has entered stays,
/// unless the form has changed.
void fitItems(Database& db, const PlannedTest& test, bool formChanged);

/// One item on its own. A key or maximum may still be missing.
Verdict checkItem(const PlannedTest& test, const TestItem& item);
/// Each item, and that every indicator has one.
Verdict checkItems(const PlannedTest& test, const std::vector<TestItem>& items);

/// Replaces all the items of the test. Scores already stored stay as they are.
[[nodiscard]] Verdict saveItems(Database& db, const QString& KodeTes, const std::vector<TestItem>& items);

} // namespace sorandi::planning
