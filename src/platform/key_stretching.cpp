#include "platform/key_stretching.h"

// The block function is the part of the digest that OpenSSL 3 keeps only as a deprecated interface.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>

namespace sorandi {
namespace {

constexpr int blockSize = 64;
constexpr int digestSize = SHA_DIGEST_LENGTH;

using Block = std::array<unsigned char, blockSize>;
using Digest = std::array<unsigned char, digestSize>;

/// The digest's state once it has taken in the key, padded to a block and xor'ed with `pad`: the start of every
/// inner or outer digest of the HMAC.
SHA_CTX keyedState(QByteArrayView key, unsigned char pad)
{
    Block block{};
    for (int index = 0; index < blockSize; ++index)
        block[index] = static_cast<unsigned char>((index < key.size() ? key[index] : 0) ^ pad);
    SHA_CTX state;
    SHA1_Init(&state);
    SHA1_Update(&state, block.data(), block.size());
    OPENSSL_cleanse(block.data(), block.size());
    return state;
}

/// The digest of a keyed state and 20 more bytes, the first 20 of `block`, which holds their padding already: one
/// run of the block function. The digest goes over those 20 bytes.
void digestInPlace(const SHA_CTX& keyed, Block& block)
{
    SHA_CTX state = keyed;
    SHA1_Transform(&state, block.data());
    const SHA_LONG words[] = {state.h0, state.h1, state.h2, state.h3, state.h4};
    for (int word = 0; word < 5; ++word)
        for (int byte = 0; byte < 4; ++byte)
            block[4 * word + byte] = static_cast<unsigned char>(words[word] >> (24 - 8 * byte));
    OPENSSL_cleanse(&state, sizeof state);
}

} // namespace

QByteArray stretchedKey(const QByteArray& password, const QByteArray& salt, int iterations, int length)
{
    // A key longer than a block is first digested, as HMAC says.
    Digest shortened{};
    QByteArrayView key = password;
    if (key.size() > blockSize) {
        SHA1(reinterpret_cast<const unsigned char*>(password.constData()), password.size(), shortened.data());
        key = QByteArrayView(shortened.data(), digestSize);
    }
    SHA_CTX inner = keyedState(key, 0x36);
    SHA_CTX outer = keyedState(key, 0x5c);
    OPENSSL_cleanse(shortened.data(), shortened.size());

    // After the keyed block, a digest of 20 bytes is 84 bytes long: 672 bits, padded to the end of the second block.
    Block block{};
    block[digestSize] = 0x80;
    block[blockSize - 2] = (blockSize + digestSize) * 8 >> 8;
    block[blockSize - 1] = static_cast<unsigned char>((blockSize + digestSize) * 8);

    // The room for the whole key is made at once, and of the last digest only what the length needs is taken: a
    // buffer that grew, or bytes cut off behind the end, would give parts of the key back to the heap unwiped.
    QByteArray result;
    result.reserve(length);
    for (quint32 index = 1; result.size() < length; ++index) {
        // The first round digests the salt and the block's number, of any length.
        const unsigned char number[] = {static_cast<unsigned char>(index >> 24), static_cast<unsigned char>(index >> 16),
                                        static_cast<unsigned char>(index >> 8), static_cast<unsigned char>(index)};
        SHA_CTX state = inner;
        SHA1_Update(&state, salt.constData(), salt.size());
        SHA1_Update(&state, number, sizeof number);
        SHA1_Final(block.data(), &state);
        state = outer;
        SHA1_Update(&state, block.data(), digestSize);
        SHA1_Final(block.data(), &state);
        OPENSSL_cleanse(&state, sizeof state);

        Digest sum;
        std::copy_n(block.begin(), digestSize, sum.begin());
        for (int round = 2; round <= iterations; ++round) {
            digestInPlace(inner, block);
            digestInPlace(outer, block);
            for (int byte = 0; byte < digestSize; ++byte)
                sum[byte] ^= block[byte];
        }
        const qsizetype needed = std::min<qsizetype>(digestSize, length - result.size());
        result.append(reinterpret_cast<const char*>(sum.data()), needed);
        OPENSSL_cleanse(sum.data(), sum.size());
    }
    OPENSSL_cleanse(block.data(), block.size());
    OPENSSL_cleanse(&inner, sizeof inner);
    OPENSSL_cleanse(&outer, sizeof outer);
    return result;
}

} // namespace sorandi
