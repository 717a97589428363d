/*
 * GoogleTest finds these overloads by argument-dependent lookup, so each must stand in its type's
 * own namespace: the Qt ones globally, the others in sorandi.
 */
#pragma once

#include "platform/database.h"
#include "platform/value.h"

#include <QDate>
#include <QStringList>

#include <gmock/gmock.h>

#include <ostream>

// How GoogleTest shows our values when an expectation fails.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDate& date, std::ostream* out)
{
    *out << date.toString(Qt::ISODate).toStdString();
}

namespace sorandi {

inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << (value.isNull() ? "NULL" : value.text().toStdString());
}

inline void PrintTo(Database::KeySource source, std::ostream* out)
{
    // Indexed by the enumerator's value, so the names must follow the order of KeySource.
    constexpr const char* names[] = {"PreparedAhead", "Program", "Engine"};
    *out << names[static_cast<int>(source)];
}

} // namespace sorandi
