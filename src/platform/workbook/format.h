#pragma once

#include <QByteArrayView>

// The numbers of the two layers of an .xls file, as published in [MS-CFB] and [MS-XLS]. All are little-endian.

/// The outer layer: a small file system whose streams are chains of sectors, linked by an allocation table (FAT).
namespace sorandi::xls::compound {

constexpr QByteArrayView signature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

constexpr quint32 endOfChain = 0xFFFFFFFE;
/// A free sector, or no directory entry.
constexpr quint32 none = 0xFFFFFFFF;

/// The header lists this many sectors of the FAT; a chain of further lists (DIFAT) names the rest.
constexpr int fatSectorsInHeader = 109;
constexpr int directoryEntrySize = 128;
/// A stream shorter than this lies in the mini stream, in small sectors with a table of their own.
constexpr int miniStreamCutoff = 4096;
constexpr int miniSectorSize = 64;

enum class EntryType : quint8 { Stream = 2, Root = 5 };

} // namespace sorandi::xls::compound

/// The inner layer (BIFF): records of a type, a length and data. The workbook's own come first, then each sheet's.
namespace sorandi::xls {

enum class Version : quint16 { Biff5 = 0x0500, Biff8 = 0x0600 };

enum class RecordType : quint16 {
    Formula = 0x0006,
    EndOfSection = 0x000A,
    FilePassword = 0x002F,
    Font = 0x0031,
    Continue = 0x003C,
    Window = 0x003D,
    CodePage = 0x0042,
    Sheet = 0x0085,
    MultipleRk = 0x00BD,
    RichLabel = 0x00D6,
    CellFormat = 0x00E0,
    SharedStrings = 0x00FC,
    SharedLabel = 0x00FD,
    Dimensions = 0x0200,
    Number = 0x0203,
    Label = 0x0204,
    BooleanOrError = 0x0205,
    FormulaText = 0x0207,
    SheetWindow = 0x023E,
    Rk = 0x027E,
    BeginOfSection = 0x0809,
};

enum class SectionType : quint16 { Workbook = 0x0005, Worksheet = 0x0010 };

constexpr int columnCount = 256;

} // namespace sorandi::xls
