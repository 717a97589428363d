#pragma once

#include <QString>

// Marks in words, as the report card writes them beside the figures.

namespace sorandi::reportcard {

/// 75 is "tujuh puluh lima". 0 is "-", and only the marks from 10 to 100 have words.
QString Terbilang(int mark);

struct Predicate {
    QString firstLine;
    QString secondLine;
};

/// The words for an attitude letter; none for any other text.
Predicate Predikat(const QString& letter);

} // namespace sorandi::reportcard
