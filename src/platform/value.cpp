#include "platform/value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sorandi {

Value::Value(QDate date)
{
    if (date.isValid())
        m_content = date.toString(Qt::ISODate);
}

QString Value::text() const
{
    if (const auto* text = std::get_if<QString>(&m_content))
        return *text;
    if (const auto* whole = std::get_if<qint64>(&m_content))
        return QString::number(*whole);
    if (const auto* fraction = std::get_if<double>(&m_content))
        return QString::number(*fraction, 'g', 15);
    return {};
}

std::optional<QString> Value::optionalText() const
{
    return isNull() ? std::nullopt : std::optional(text());
}

std::optional<double> Value::number() const
{
    if (const auto* fraction = std::get_if<double>(&m_content))
        return *fraction;
    if (const auto* whole = std::get_if<qint64>(&m_content))
        return static_cast<double>(*whole);
    bool isNumber = false;
    const double parsed = text().toDouble(&isNumber);
    return isNumber && std::isfinite(parsed) ? std::optional(parsed) : std::nullopt;
}

int Value::integer() const
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(number().value_or(0), Limits::min(), Limits::max()));
}

QDate Value::date() const
{
    return QDate::fromString(text().left(10), Qt::ISODate);
}

bool Value::operator==(const Value& other) const
{
    if (std::holds_alternative<QString>(m_content) || std::holds_alternative<QString>(other.m_content))
        return m_content == other.m_content;
    return number() == other.number();
}

} // namespace sorandi
