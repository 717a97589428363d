#include "domain/filter.h"

namespace sorandi {

Filter Filter::with(const QString& column, const Value& value) const
{
    Filter narrower = *this;
    narrower.m_columns.push_back({column, value});
    return narrower;
}

Filter Filter::upTo(Semester semester) const
{
    return semester == Semester::First ? with("Semester", semesterCode(semester)) : *this;
}

QString Filter::sql() const
{
    QStringList terms;
    for (const Assignment& term : m_columns)
        terms << term.column + " = ?";
    return terms.join(" AND ");
}

Parameters Filter::parameters() const
{
    Parameters values;
    for (const Assignment& term : m_columns)
        values.push_back(term.value);
    return values;
}

} // namespace sorandi
