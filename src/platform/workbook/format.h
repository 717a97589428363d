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

/// The first record of a file of Excel 2.x, 3.0 or 4.0 (BIFF2 to BIFF4), which is no compound file but the bare
/// stream: a type, a length, a version that nobody reads, and the kind of document.
enum class OlderBeginning : quint16 { Biff2 = 0x0009, Biff3 = 0x0209, Biff4 = 0x0409 };

/// The kinds of document of that record: a worksheet, a chart, a macro sheet, and the workbook of Excel 4.0.
constexpr quint16 olderDocumentKinds[] = {0x0010, 0x0020, 0x0040, 0x0100};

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
    /// The formula record of BIFF4, which some programs write into newer files: it begins as the other one does.
    OlderFormula = 0x0406,
    BeginOfSection = 0x0809,
};

enum class SectionType : quint16 { Workbook = 0x0005, Worksheet = 0x0010 };

constexpr int columnCount = 256;

} // namespace sorandi::xls
