#pragma once

#include "domain/semester.h"
#include "platform/database.h"

namespace sorandi {

/// The condition of a query: columns that must hold given values.
class Filter {
public:
    Filter(std::initializer_list<Assignment> columns) : m_columns(columns) {}

    Filter with(const QString& column, const Value& value) const;
    /// The second semester closes the year and so takes in the first; only the first is narrowed to itself.
    Filter upTo(Semester semester) const;

    /// "NamaMP = ? AND Kelas = ?"
    QString sql() const;
    Parameters parameters() const;

private:
    Assignments m_columns;
};

} // namespace sorandi
