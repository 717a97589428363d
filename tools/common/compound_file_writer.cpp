/*
 * Lays out a compound file whose sectors run in one unbroken sequence: the stream from sector 0,
 * one directory sector, the FAT and, when the header's list of FAT sectors is too short, the
 * DIFAT. Layout settles the sector numbers from the stream's length before a byte is written,
 * because the header already points to what follows it. The other functions turn those numbers
 * into bytes, and compoundFile() joins them in the order that Layout assumes.
 */
#include "common/compound_file_writer.h"

#include "common/little_endian.h"
#include "platform/workbook/format.h"

#include <algorithm>

namespace sorandi {
namespace {

using namespace xls::compound;

constexpr quint32 sectorSize = 512;
constexpr quint32 linksPerSector = sectorSize / 4;
constexpr quint32 fatSectorMark = 0xFFFFFFFD;
constexpr quint32 difatSectorMark = 0xFFFFFFFC;

quint32 divideUp(quint32 amount, quint32 unit)
{
    return (amount + unit - 1) / unit;
}

/// The sectors in their order: the stream, one for the directory, the FAT, and the DIFAT.
struct Layout {
    explicit Layout(quint32 streamSectors) : directory(streamSectors), firstFat(directory + 1)
    {
        // The FAT needs a link for every sector, its own and the DIFAT's included, so a sector
        // added can call for another. With 127 stream sectors, one FAT sector gives 128 links for
        // 129 sectors, so a second is added. The last link of a DIFAT sector leads to the next
        // one, which leaves 127 for the list.
        while (fatCount * linksPerSector < firstDifat() + difatCount)
            if (++fatCount > fatSectorsInHeader)
                difatCount = divideUp(fatCount - fatSectorsInHeader, linksPerSector - 1);
    }

    quint32 firstDifat() const { return firstFat + fatCount; }
    quint32 difatSector(quint32 index) const { return index < difatCount ? firstDifat() + index : endOfChain; }

    QByteArray fatSectorList(quint32 first, quint32 count) const
    {
        QByteArray list;
        for (quint32 index = first; index < first + count; ++index)
            list += littleEndian(index < fatCount ? firstFat + index : none);
        return list;
    }

    // Declared before firstFat, which is computed from it.
    quint32 directory;
    quint32 firstFat;
    quint32 fatCount = 0;
    quint32 difatCount = 0;
};

QByteArray header(const Layout& layout)
{
    const QByteArray versionAndByteOrder = littleEndian(quint16{0x3E}, quint16{3}, quint16{0xFFFE});
    const QByteArray sectorShifts = littleEndian(quint16{9}, quint16{6});
    const QByteArray noMiniStream = littleEndian(miniStreamCutoff, endOfChain, 0);
    return signature.toByteArray() + QByteArray(16, 0) + versionAndByteOrder + sectorShifts + QByteArray(10, 0) +
           littleEndian(layout.fatCount, layout.directory, 0) + noMiniStream +
           littleEndian(layout.difatSector(0), layout.difatCount) + layout.fatSectorList(0, fatSectorsInHeader);
}

QByteArray directoryEntry(const QString& name, EntryType type, quint32 child, quint32 firstSector, quint32 size)
{
    constexpr quint8 black = 1;
    return wideText(name).leftJustified(64, 0) +
           littleEndian(quint16(2 * name.size() + 2), type, black, none, none, child) + QByteArray(36, 0) +
           littleEndian(firstSector, quint64{size});
}

QByteArray directory(const QString& streamName, quint32 streamSize)
{
    const QByteArray unused = QByteArray(68, 0) + littleEndian(none, none, none) + QByteArray(48, 0);
    return directoryEntry("Root Entry", EntryType::Root, 1, endOfChain, 0) +
           directoryEntry(streamName, EntryType::Stream, none, 0, streamSize) + unused + unused;
}

QByteArray fat(const Layout& layout)
{
    QByteArray table;
    // With the directory in sector 8, sectors 0 to 6 get the links 1 to 7, and sector 7 ends the
    // chain.
    for (quint32 next = 1; next < layout.directory; ++next)
        table += littleEndian(next);
    table += littleEndian(endOfChain, endOfChain); // Of the stream and of the directory.
    table += littleEndian(fatSectorMark).repeated(layout.fatCount);
    table += littleEndian(difatSectorMark).repeated(layout.difatCount);
    return table.leftJustified(layout.fatCount * sectorSize, '\xFF');
}

QByteArray difat(const Layout& layout)
{
    QByteArray lists;
    for (quint32 index = 0; index < layout.difatCount; ++index)
        lists += layout.fatSectorList(fatSectorsInHeader + index * (linksPerSector - 1), linksPerSector - 1) +
                 littleEndian(layout.difatSector(index + 1));
    return lists;
}

} // namespace

QByteArray compoundFile(const QString& streamName, QByteArray stream)
{
    // A stream shorter than the cutoff would be sought in the mini stream, so a short or empty one
    // is lengthened to the cutoff. The directory then records the padded size.
    const Layout layout(divideUp(std::max<quint32>(stream.size(), miniStreamCutoff), sectorSize));
    stream = stream.leftJustified(layout.directory * sectorSize, 0);
    return header(layout) + stream + directory(streamName, stream.size()) + fat(layout) + difat(layout);
}

} // namespace sorandi
