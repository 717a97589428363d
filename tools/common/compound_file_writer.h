#pragma once

#include <QByteArray>
#include <QString>

namespace sorandi {

/// A compound file that holds one stream, filled up with zeros so that it needs no mini stream.
QByteArray compoundFile(const QString& streamName, QByteArray stream);

} // namespace sorandi
