#pragma once

#include <QDate>
#include <QString>

#include <concepts>
#include <optional>
#include <variant>

namespace sorandi {

/// What one cell of the database holds: no value, a whole number, a fraction or a text. A date is ISO text.
class Value {
public:
    using Content = std::variant<std::monostate, qint64, double, QString>;

    Value() = default;
    Value(std::nullopt_t) {}
    Value(std::integral auto number) : m_content(static_cast<qint64>(number)) {}
    Value(double number) : m_content(number) {}
    Value(QString text) : m_content(std::move(text)) {}
    Value(const char* text) : m_content(QString::fromUtf8(text)) {}
    /// An invalid date is no value.
    Value(QDate date);
    template <typename T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value())
    {
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(m_content); }

    /// The text; a number in plain digits; empty for no value.
    QString text() const;
    /// For the few rules that tell an empty text from no value.
    std::optional<QString> optionalText() const;
    /// The number; nothing for no value and for a text that is not a number.
    std::optional<double> number() const;
    /// The whole part of the number; 0 where there is none.
    int integer() const;
    /// An invalid date where there is none.
    QDate date() const;

    const Content& content() const { return m_content; }

    /// Numbers are equal by amount, texts letter for letter; no value equals only no value.
    bool operator==(const Value& other) const;

private:
    Content m_content;
};

} // namespace sorandi
