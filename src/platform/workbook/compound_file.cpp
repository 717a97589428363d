#include "platform/workbook/compound_file.h"

#include "platform/workbook/bytes.h"

#include <algorithm>
#include <set>
#include <vector>

namespace sorandi::xls {
namespace {

constexpr qint64 linkSize = sizeof(quint32);

namespace headerField {
constexpr int sectorShift = 30;
constexpr int fatSectorCount = 44;
constexpr int firstDirectorySector = 48;
constexpr int firstMiniTableSector = 60;
constexpr int firstDifatSector = 68;
constexpr int fatSectors = 76;
} // namespace headerField

namespace entryField {
constexpr int nameSize = 64;
constexpr int type = 66;
constexpr int leftSibling = 68;
constexpr int rightSibling = 72;
constexpr int child = 76;
constexpr int firstSector = 116;
constexpr int size = 120;
} // namespace entryField

QString entryName(QByteArrayView entry)
{
    const int size = std::min<int>(integerAt<quint16>(entry, entryField::nameSize), entryField::nameSize);
    QString name;
    for (int offset = 0; offset + 2 < size; offset += 2) // The size counts a closing zero.
        name += QChar(integerAt<quint16>(entry, offset));
    return name;
}

} // namespace

CompoundFile::CompoundFile(QByteArrayView file)
{
    const int sectorShift = integerAt<quint16>(file, headerField::sectorShift);
    require(sectorShift == 9 || sectorShift == 12);
    m_volume.sectorSize = 1 << sectorShift;
    const QByteArrayView header = slice(file, 0, m_volume.sectorSize);
    m_volume.sectors = file.sliced(header.size());
    m_firstMiniTableSector = integerAt<quint32>(header, headerField::firstMiniTableSector);
    readAllocationTable(header);
    readDirectory(m_volume.chain(integerAt<quint32>(header, headerField::firstDirectorySector)));
}

bool CompoundFile::contains(const QString& name) const
{
    return m_streams.contains(name.toUpper());
}

QByteArray CompoundFile::stream(const QString& name) const
{
    const Extent extent = m_streams.at(name.toUpper());
    if (extent.size >= compound::miniStreamCutoff)
        return m_volume.read(extent);
    const QByteArray miniStream = m_volume.read(m_miniStream);
    return Volume{miniStream, compound::miniSectorSize, m_volume.chain(m_firstMiniTableSector)}.read(extent);
}

void CompoundFile::readAllocationTable(QByteArrayView header)
{
    const qint64 count = integerAt<quint32>(header, headerField::fatSectorCount);
    require(count * m_volume.sectorSize <= m_volume.sectors.size());

    QByteArray list = slice(header, headerField::fatSectors, compound::fatSectorsInHeader * linkSize).toByteArray();
    std::set<quint32> visited;
    for (auto next = integerAt<quint32>(header, headerField::firstDifatSector); list.size() < count * linkSize;) {
        require(visited.insert(next).second);
        const QByteArrayView sector = m_volume.sector(next);
        const qint64 lastLink = m_volume.sectorSize - linkSize;
        list.append(slice(sector, 0, lastLink));
        next = integerAt<quint32>(sector, lastLink);
    }
    for (qint64 index = 0; index < count; ++index)
        m_volume.table.append(m_volume.sector(integerAt<quint32>(list, index * linkSize)));
}

// Only the root's own children count: a workbook embedded in this one has streams of the same names further down.
void CompoundFile::readDirectory(const QByteArray& directory)
{
    const auto entryAt = [&](qint64 index) {
        return slice(directory, index * compound::directoryEntrySize, compound::directoryEntrySize);
    };
    const auto extentOf = [](QByteArrayView entry) {
        return Extent{integerAt<quint32>(entry, entryField::firstSector), integerAt<quint32>(entry, entryField::size)};
    };

    m_miniStream = extentOf(entryAt(0));
    std::vector<quint32> pending{integerAt<quint32>(entryAt(0), entryField::child)};
    std::set<quint32> visited;
    while (!pending.empty()) {
        const quint32 index = pending.back();
        pending.pop_back();
        if (index == compound::none)
            continue;
        require(visited.insert(index).second);
        const QByteArrayView entry = entryAt(index);
        if (compound::EntryType{integerAt<quint8>(entry, entryField::type)} == compound::EntryType::Stream)
            m_streams[entryName(entry).toUpper()] = extentOf(entry);
        pending.push_back(integerAt<quint32>(entry, entryField::leftSibling));
        pending.push_back(integerAt<quint32>(entry, entryField::rightSibling));
    }
}

QByteArrayView CompoundFile::Volume::sector(quint32 index) const
{
    // Some programs do not fill up the last sector.
    const qint64 offset = index * sectorSize;
    require(offset < sectors.size());
    return slice(sectors, offset, std::min(sectorSize, sectors.size() - offset));
}

QByteArray CompoundFile::Volume::chain(quint32 firstSector) const
{
    QByteArray content;
    for (quint32 index = firstSector; index != compound::endOfChain;) {
        require(content.size() % sectorSize == 0); // Nothing can follow a sector that was cut short.
        content.append(sector(index));
        require(content.size() <= sectors.size()); // Only a chain that runs in a circle outgrows its volume.
        index = integerAt<quint32>(table, index * linkSize);
    }
    return content;
}

QByteArray CompoundFile::Volume::read(Extent extent) const
{
    return slice(chain(extent.firstSector), 0, extent.size).toByteArray();
}

} // namespace sorandi::xls
