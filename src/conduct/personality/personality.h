#pragma once

#include "domain/numbers.h"
#include "domain/semester.h"

#include <array>

// A student's personality in nine aspects, each from 4 ("A") down to 1 ("D"), and 0 until it has been assessed.

namespace sorandi {
class Database;
}

namespace sorandi::conduct {

/// One thing for each aspect, in the order of personalityColumns().
template <typename Thing>
using PerAspect = std::array<Thing, 9>;

/// A student's row in the personality table of one semester.
struct Personality {
    Semester semester = Semester::First;
    qint64 id = 0;
    PerAspect<Number> marks;

    /// Whether any aspect has been assessed.
    bool isAssessed() const;
};

/// The student's first row, which is the one on the report card; no value until the student's group has been coded.
std::optional<Personality> readPersonality(Database& db, Semester semester, const QString& NIS);
/// Rewrites the nine marks of the row that was read.
void storePersonality(Database& db, const Personality& personality);

/// "A" to "D"; empty for an aspect that has not been assessed.
QString personalityLetter(Number mark);

/// The mark after one more letter, which weighs as much as all earlier ones together.
/// No value for a text that is not one of the letters.
Number markAfter(Number stored, const QString& letter);

} // namespace sorandi::conduct
