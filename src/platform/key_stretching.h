#pragma once

#include <QByteArray>

namespace sorandi {

/// PBKDF2 with HMAC-SHA1: the key that the engine stretches from a file's password and salt, `length` bytes long.
/// Worked out on the digest's block function, since OpenSSL 3's generic interface, through which the engine stretches
/// it, takes four times as long, and the stretching is most of what opening a file costs.
QByteArray stretchedKey(const QByteArray& password, const QByteArray& salt, int iterations, int length);

} // namespace sorandi
