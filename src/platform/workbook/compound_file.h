#pragma once

#include "platform/workbook/format.h"

#include <QByteArray>
#include <QString>

#include <map>

namespace sorandi::xls {

/// The streams at the top level of a compound file, by name in any letter case. The file's bytes must outlive it.
class CompoundFile {
public:
    explicit CompoundFile(QByteArrayView file);

    bool contains(const QString& name) const;
    /// The content of a stream that the file contains.
    QByteArray stream(const QString& name) const;

private:
    struct Extent {
        quint32 firstSector = compound::endOfChain;
        quint32 size = 0;
    };

    /// Sectors of one size, and the table that gives each its successor.
    struct Volume {
        QByteArrayView sectors;
        qint64 sectorSize = 0;
        QByteArray table;

        QByteArrayView sector(quint32 index) const;
        QByteArray chain(quint32 firstSector) const;
        QByteArray read(Extent extent) const;
    };

    void readAllocationTable(QByteArrayView header);
    void readDirectory(const QByteArray& directory);

    Volume m_volume;
    quint32 m_firstMiniTableSector = compound::endOfChain;
    Extent m_miniStream;
    std::map<QString, Extent> m_streams;
};

} // namespace sorandi::xls
