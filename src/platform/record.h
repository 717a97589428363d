#pragma once

#include "platform/value.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <vector>

namespace sorandi {

/// The column names of one query, shared by all its rows.
class ColumnNames {
public:
    explicit ColumnNames(QStringList names);

    const QStringList& names() const { return m_names; }
    /// Letter case is ignored; -1 when there is no such column.
    int indexOf(const QString& name) const;

private:
    QStringList m_names;
    QHash<QString, int> m_indexByName;
};

/// One row of a query's result. A default-made record stands for a missing row: each of its columns has no value.
class Record {
public:
    Record() = default;
    Record(std::shared_ptr<const ColumnNames> columns, std::vector<Value> values);

    /// Letter case is ignored. Asking for a column that the query did not return is a Failure.
    const Value& operator[](const QString& column) const;
    const Value& at(int index) const { return m_values.at(index); }

    bool has(const QString& column) const { return m_columns && m_columns->indexOf(column) >= 0; }
    QStringList columns() const { return m_columns ? m_columns->names() : QStringList(); }

private:
    std::shared_ptr<const ColumnNames> m_columns;
    std::vector<Value> m_values;
};

using Records = std::vector<Record>;

/// A column with the value to write into it.
struct Assignment {
    QString column;
    Value value;
};

using Assignments = std::vector<Assignment>;

/// What is to be written into the column (letter case ignored); no value when it is not among them.
Value valueOf(const Assignments& assignments, const QString& column);

/// Replaces the column's value, or adds the column.
void assign(Assignments& assignments, const QString& column, Value value);

} // namespace sorandi
