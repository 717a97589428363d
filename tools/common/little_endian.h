#pragma once

#include <QByteArray>
#include <QString>

#include <bit>

namespace sorandi {

/// The values one after the other, each in as many bytes as its type has, lowest byte first.
template <typename... Fields>
QByteArray littleEndian(Fields... fields)
{
    QByteArray bytes;
    const auto append = [&bytes]<typename Field>(Field field) {
        quint64 bits = 0;
        if constexpr (std::is_same_v<Field, double>)
            bits = std::bit_cast<quint64>(field);
        else
            bits = static_cast<quint64>(field);
        for (unsigned byte = 0; byte < sizeof(Field); ++byte)
            bytes += static_cast<char>(bits >> 8 * byte);
    };
    (append(fields), ...);
    return bytes;
}

/// A text in UTF-16, without its length.
inline QByteArray wideText(const QString& text)
{
    QByteArray bytes;
    for (const QChar character : text)
        bytes += littleEndian(character.unicode());
    return bytes;
}

} // namespace sorandi
