#pragma once

#include <QByteArray>
#include <QString>

namespace sorandi {

/// A password or a key in memory, whose bytes are wiped before their memory is given back. It is never shared with
/// another byte array, so that no copy escapes the wiping: it moves, and is not copied.
class Secret {
public:
    Secret() = default;
    /// Takes over bytes that no other byte array shares, such as those that `QString::toUtf8` returns.
    explicit Secret(QByteArray&& bytes);
    /// The text in UTF-8.
    static Secret utf8(const QString& text);

    Secret(Secret&&) noexcept = default;
    Secret& operator=(Secret&& other) noexcept;
    Secret(const Secret&) = delete;
    Secret& operator=(const Secret&) = delete;
    ~Secret();

    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

/// Zeroes all the memory that a byte array holds, past its size as well, and empties it. A byte array that shares
/// its bytes with another is only emptied: wiping them would change the other, and detaching would copy them.
void wipe(QByteArray& bytes);

} // namespace sorandi
