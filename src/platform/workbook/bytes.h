#pragma once

#include "platform/workbook/refusal.h"

#include <QByteArrayView>
#include <QtEndian>

// Every byte of a workbook is reached through these two, so that no offset goes unchecked.

namespace sorandi::xls {

/// That stretch of the bytes. A file that points outside them is damaged.
inline QByteArrayView slice(QByteArrayView bytes, qint64 offset, qint64 size)
{
    require(offset >= 0 && size >= 0 && size <= bytes.size() - offset);
    return bytes.sliced(offset, size);
}

/// The little-endian integer at that offset.
template <typename Integer>
Integer integerAt(QByteArrayView bytes, qint64 offset)
{
    return qFromLittleEndian<Integer>(slice(bytes, offset, sizeof(Integer)).data());
}

} // namespace sorandi::xls
