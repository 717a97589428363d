#include "platform/secret.h"

#include <sodium.h>

namespace sorandi {

Secret::Secret(QByteArray&& bytes) : m_bytes(std::move(bytes))
{
    // Shared bytes would be freed, unwiped, by their other owner.
    Q_ASSERT(m_bytes.isDetached() || m_bytes.capacity() == 0);
}

Secret Secret::utf8(const QString& text)
{
    return Secret(text.toUtf8());
}

Secret& Secret::operator=(Secret&& other) noexcept
{
    wipe(m_bytes);
    m_bytes = std::move(other.m_bytes);
    return *this;
}

Secret::~Secret()
{
    wipe(m_bytes);
}

void wipe(QByteArray& bytes)
{
    if (bytes.isDetached()) {
        // What lies before the first byte and after the last is of the same allocation, and may have held bytes once.
        QByteArray::DataPointer& data = bytes.data_ptr();
        sodium_memzero(data.data() - data.freeSpaceAtBegin(), data.constAllocatedCapacity());
    }
    bytes.clear();
}

} // namespace sorandi
