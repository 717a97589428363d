#pragma once

#include <QString>

namespace sorandi {

/// A salted Argon2id hash that carries its own parameters. It holds no blank, and differs at every call.
QString hashPassword(const QString& text);

/// Whether the hash was made from exactly this text. What is not a hash matches nothing.
bool matchesHash(const QString& hash, const QString& text);

} // namespace sorandi
