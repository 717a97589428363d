#include "platform/password_hash.h"

#include "platform/failure.h"

#include <sodium.h>

namespace sorandi {
namespace {

// OWASP's recommended cost for Argon2id. Changing the administrator's password takes three hashes, and with more
// memory the user would wait for them.
constexpr int passes = 2;
constexpr std::size_t memoryBytes = std::size_t{19} << 20;

void prepareSodium()
{
    if (sodium_init() < 0)
        throw Failure("Pustaka password tidak dapat disiapkan");
}

} // namespace

QString hashPassword(const QString& text)
{
    prepareSodium();
    const QByteArray bytes = text.toUtf8();
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, bytes.constData(), bytes.size(), passes, memoryBytes) != 0)
        throw Failure("Memori tidak cukup untuk menyimpan password");
    return QString::fromUtf8(static_cast<const char*>(hash));
}

bool matchesHash(const QString& hash, const QString& text)
{
    prepareSodium();
    const QByteArray bytes = text.toUtf8();
    return crypto_pwhash_argon2id_str_verify(hash.toUtf8().constData(), bytes.constData(), bytes.size()) == 0;
}

} // namespace sorandi
