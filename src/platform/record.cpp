/*
 * Reads the values of a query's row by column name, and looks up or replaces values that are to be
 * written, ignoring letter case in both. ColumnNames turns a name into a position, which Record
 * uses in its own values, so these must stand in the order of the names.
 */
#include "platform/record.h"

#include "platform/failure.h"

namespace sorandi {

ColumnNames::ColumnNames(QStringList names) : m_names(std::move(names))
{
    // Backwards, so that the first of two equally named columns of a join wins.
    for (int index = static_cast<int>(m_names.size()) - 1; index >= 0; --index)
        m_indexByName.insert(m_names[index].toLower(), index);
}

int ColumnNames::indexOf(const QString& name) const
{
    return m_indexByName.value(name.toLower(), -1);
}

Record::Record(std::shared_ptr<const ColumnNames> columns, std::vector<Value> values)
    : m_columns(std::move(columns)), m_values(std::move(values))
{
}

const Value& Record::operator[](const QString& column) const
{
    // Static, because the caller gets a reference that must outlive this call.
    static const Value noValue;
    if (!m_columns)
        return noValue;
    const int index = m_columns->indexOf(column);
    if (index < 0)
        throw Failure("no such column: " + column);
    return m_values[index];
}

Value valueOf(const Assignments& assignments, const QString& column)
{
    for (const Assignment& assignment : assignments)
        if (assignment.column.compare(column, Qt::CaseInsensitive) == 0)
            return assignment.value;
    // An absent column looks the same as one assigned a default-made Value.
    return {};
}

void assign(Assignments& assignments, const QString& column, Value value)
{
    // Every entry of that name goes before the new one is added, so one remains, at the end of the
    // list.
    std::erase_if(assignments,
                  [&](const Assignment& old) { return old.column.compare(column, Qt::CaseInsensitive) == 0; });
    assignments.push_back({column, std::move(value)});
}

} // namespace sorandi
