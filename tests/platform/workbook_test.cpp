/*
 * Reads Excel workbooks from sample files and from bytes built in memory, and checks both the
 * cells that come out and the cause given when a file is refused. Tests of saved samples go
 * through readWorksheet(), while those of single records wrap them in a compound file and call
 * parseWorksheet(). Both return either a worksheet or a refusal, which sheetOf() and causeOf()
 * unpack for the comparisons. The last test damages samples at random and accepts either outcome,
 * as long as the parser returns.
 */
#include "common/compound_file_writer.h"
#include "common/little_endian.h"
#include "common/workbook_writer.h"
#include "platform/workbook/workbook.h"
#include "support/printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <random>

namespace sorandi {

// Stands outside the unnamed namespace because GoogleTest looks it up in the namespace of the
// cell's type.
void PrintTo(const WorksheetCell& cell, std::ostream* out)
{
    *out << "kind " << static_cast<int>(cell.kind) << " \"" << cell.text.toStdString() << "\" " << cell.number;
}

namespace {

using Cause = WorkbookRefusal::Cause;
using Kind = WorksheetCell::Kind;
using xls::RecordType;

// A relative path, so the tests must be started from the directory that holds data/workbooks.
const QString samples = "data/workbooks/";

QByteArray sample(const QString& name)
{
    QFile file(samples + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("no sample " + name.toStdString());
    return file.readAll();
}

// Turns a refusal into an exception with its reason, so that a failing test says why the file was
// not read.
Worksheet sheetOf(const WorksheetOrRefusal& result)
{
    if (const auto* refused = std::get_if<WorkbookRefusal>(&result))
        throw std::runtime_error(refused->reason.toStdString());
    return std::get<Worksheet>(result);
}

// An empty result means that the worksheet was read.
std::optional<Cause> causeOf(const WorksheetOrRefusal& result)
{
    const auto* refused = std::get_if<WorkbookRefusal>(&result);
    return refused ? std::optional(refused->cause) : std::nullopt;
}

/// Every cell as "B4=text", the header's too.
QStringList listed(const Worksheet& sheet)
{
    QStringList cells;
    const auto list = [&](const WorksheetRow& row) {
        // Counting on from 'A' gives right names for columns 0 to 25 only; the sheets listed here
        // stay within that.
        for (const auto& [column, cell] : row.cells)
            cells << QChar('A' + column) + QString::number(row.number) + "=" + cell.text;
    };
    list(sheet.header);
    std::ranges::for_each(sheet.rows, list);
    return cells;
}

// Row and column count from zero here, while listed() shows rows from one: row 0, column 1 comes
// out as "B1".
QByteArray cellRecord(RecordType type, quint16 row, quint16 column, const QByteArray& value)
{
    return workbookRecord(type, littleEndian(row, column, quint16{0}) + value);
}

// Cell records go into the sheet "SCAN"; records that belong to the whole workbook, such as shared
// strings, go in the second argument.
WorksheetOrRefusal parseRecords(const QByteArray& sheetRecords, const QByteArray& workbookRecords = {})
{
    return parseWorksheet(workbookFileOfRecords("SCAN", sheetRecords, workbookRecords), "SCAN");
}

class SavedWorkbook : public testing::TestWithParam<const char*> {
protected:
    static Worksheet read(const QString& name) { return sheetOf(readWorksheet(samples + GetParam(), name)); }
};

INSTANTIATE_TEST_SUITE_P(, SavedWorkbook,
                         testing::Values("libreoffice.xls", "gnumeric-biff8.xls", "gnumeric-biff5.xls"));

TEST_P(SavedWorkbook, EveryKindOfCellAndFormulaResultIsRead)
{
    // Keyed by the label in the sheet's first column, with the cell expected beside it. A
    // formatted blank and a formula with an empty result both equal a default cell, and the text
    // of a number has at most fifteen significant digits.
    const std::map<QString, WorksheetCell> expected = {
        {"text", {Kind::Text, "ABCDE"}},
        {"digits", {Kind::Text, "0710001"}},
        {"western", {Kind::Text, "Café – “é”"}},
        {"mixed fonts", {Kind::Text, "tebal biasa"}},
        {"whole", {Kind::Number, "75", 75}},
        {"negative", {Kind::Number, "-3", -3}},
        {"half", {Kind::Number, "72.5", 72.5}},
        {"hundredths", {Kind::Number, "66.67", 66.67}},
        {"fraction", {Kind::Number, "66.6666666666667", 66.6666666666667}},
        {"fifteen digits", {Kind::Number, "123412341234123", 123412341234123}},
        {"formatted blank", {}},
        {"number formula", {Kind::Number, "37.5", 37.5}},
        {"text formula", {Kind::Text, "ABCDE-75"}},
        {"empty formula", {}},
        {"truth formula", {Kind::Text, "TRUE"}},
        {"error formula", {Kind::Error, "#DIV/0!"}},
    };
    const Worksheet sheet = read("Jenis");
    EXPECT_EQ(sheet.rows.size(), expected.size());
    for (const WorksheetRow& row : sheet.rows)
        EXPECT_EQ(row.cell(1), expected.at(row.cell(0).text)) << "row " << row.number;
}

TEST_P(SavedWorkbook, ColumnsAreFoundByHeaderAndRowsKeepTheirNumbers)
{
    const Worksheet sheet = read("NILAI");
    EXPECT_EQ(sheet.column("NOUJIAN"), 4);
    EXPECT_EQ(sheet.column("NILAI1"), 1);
    EXPECT_EQ(sheet.column("NILAI2"), 0);
    // A header must match as a whole: "NILAI" is not found although "NILAI1" and "NILAI2" begin
    // with it.
    EXPECT_EQ(sheet.column("NILAI"), std::nullopt);
    EXPECT_EQ(sheet.rows.size(), 2);
    // The first four entries are the header's cells and are skipped. Row 3 is absent, yet the row
    // after it is still numbered 4.
    EXPECT_EQ(listed(sheet).mid(4), (QStringList{"A2=80", "B2=70.5", "C2=0", "E2=0710001", "B4=100", "E4=0710002"}));
}

TEST_P(SavedWorkbook, TextsSurviveTheBreaksBetweenRecords)
{
    const Worksheet sheet = read("Panjang");
    const QString omega = QString(GetParam()).contains("biff5") ? "?" : "Ω"; // The Western code page has none.
    ASSERT_EQ(sheet.rows.size(), 100);
    // The number in front makes each text different, so a shared string table cannot merge them.
    // Together they have some 20,000 characters, more than one record of that table can hold, and
    // every second one has a letter outside Latin-1.
    for (int n = 0; n < 100; ++n)
        EXPECT_EQ(sheet.rows[n].cell(0).text,
                  QString::number(n) + (n % 2 ? omega : "-") + QString("ABCDE").repeated(40));
}

TEST(Workbook, ASmallFileSavedInBothVersionsIsReadFromTheNewerOne)
{
    // The sheet is asked for as "scan" here and as "SCAN" in the test of damaged files, so the
    // case of a sheet's name must not matter.
    const Worksheet sheet = sheetOf(readWorksheet(samples + "small.xls", "scan"));
    ASSERT_EQ(sheet.rows.size(), 3);
    EXPECT_EQ(sheet.rows[0].cell(1), (WorksheetCell{Kind::Text, "Да"})); // "??" in the older one.
    EXPECT_EQ(sheet.rows[1].cell(1), (WorksheetCell{Kind::Text, "TRUE"}));
    EXPECT_EQ(sheet.rows[2].cell(1), (WorksheetCell{Kind::Error, "#N/A"}));
}

TEST(Workbook, TheCodePageOfAnOlderFileDecidesItsLetters)
{
    const auto record = [](quint16 codePage) { return workbookRecord(RecordType::CodePage, littleEndian(codePage)); };
    // What the byte E9 is; a page that nobody knows is read as Latin-1.
    const std::pair<quint16, QString> cases[] = {{1251, "Cafй"}, {850, "CafÚ"}, {10000, "CafÈ"}, {7, "Café"}};
    for (const auto& [codePage, word] : cases) {
        // Both records have the same length, so the replacement moves nothing that the compound
        // file refers to by position. Row 2, counted from zero, is the one labelled "western".
        const QByteArray file = sample("gnumeric-biff5.xls").replace(record(1252), record(codePage));
        EXPECT_EQ(sheetOf(parseWorksheet(file, "Jenis")).rows.at(2).cell(1).text.left(4), word);
    }
}

TEST(Workbook, WhatTheUserCanMendIsRefusedWithItsCause)
{
    const QTemporaryDir folder;
    QFile huge(folder.filePath("huge.xls"));
    // Grown to 40 million bytes without writing any content, since its size alone must be enough
    // for the refusal.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(40'000'000));

    // A folder exists but cannot be read as a file, which sets it apart from a missing one. The
    // last sample is a sound workbook that merely has no sheet "SCAN".
    const std::pair<QString, Cause> cases[] = {
        {samples + "absent.xls", Cause::MissingFile},
        {folder.path(), Cause::Unreadable},
        {huge.fileName(), Cause::TooLarge},
        {samples + "README.md", Cause::OtherFormat},
        {samples + "libreoffice.xlsx", Cause::OtherFormat},
        {samples + "password.xls", Cause::Protected},
        {samples + "libreoffice.xls", Cause::MissingWorksheet},
    };
    for (const auto& [path, cause] : cases)
        EXPECT_EQ(causeOf(readWorksheet(path, "SCAN")), cause) << path.toStdString();
    // Being a compound file is not enough: without a workbook stream it is another format, and a
    // stream named "EncryptedPackage" marks it as protected.
    EXPECT_EQ(causeOf(parseWorksheet(compoundFile("Letter", "Dear parents"), "SCAN")), Cause::OtherFormat);
    EXPECT_EQ(causeOf(parseWorksheet(compoundFile("EncryptedPackage", "?"), "SCAN")), Cause::Protected);
    EXPECT_EQ(std::get<WorkbookRefusal>(parseWorksheet(workbookFile("Sheet1", {}), "SCAN")).reason,
              "Worksheet \"SCAN\" tidak ditemukan.");
}

TEST(Workbook, TheFormulaRecordOfBiff4InANewerFileGivesItsResultAsTheOtherDoes)
{
    for (const RecordType type : {RecordType::Formula, RecordType::OlderFormula}) {
        const QByteArray records = formulaRecords(type, 0, 0, "1A01001") + formulaRecords(type, 0, 1, 72.5) +
                                   formulaRecords(type, 0, 2, {}) + formulaRecords(type, 1, 1, 0.0);
        // The formula in C1 has an empty result and is not listed, whereas the 0 in B2 is a value
        // and must be kept.
        EXPECT_EQ(listed(sheetOf(parseRecords(records))), (QStringList{"A1=1A01001", "B1=72.5", "B2=0"}))
            << static_cast<int>(type);
    }
}

TEST(Workbook, AWorkbookOfAnExcelOlderThanFiveIsToldApartFromOtherFormats)
{
    using xls::OlderBeginning;
    const SheetRows rows = {{"NOUJIAN", "JAWABAN"}, {"1A01001", 1234}};
    for (const OlderBeginning version : {OlderBeginning::Biff2, OlderBeginning::Biff3, OlderBeginning::Biff4}) {
        const auto result = parseWorksheet(olderWorkbookFile(version, rows), "SCAN");
        // Stops the test on any other outcome, because std::get below would throw if the file had
        // been read.
        ASSERT_EQ(causeOf(result), Cause::OlderExcel) << static_cast<int>(version);
        EXPECT_EQ(
            std::get<WorkbookRefusal>(result).reason,
            "Format file adalah Excel versi lama (sebelum Excel 5.0). Simpan ulang sebagai Excel 97-2003 (.xls).");
    }
    // The records of a newer workbook outside their compound file are no file that a program saves.
    const QByteArray bareStream =
        workbookRecord(RecordType::BeginOfSection, littleEndian(xls::Version::Biff8, xls::SectionType::Workbook));
    EXPECT_EQ(causeOf(parseWorksheet(bareStream + QByteArray(16, 0), "SCAN")), Cause::OtherFormat);
}

TEST(Workbook, ASharedStringMayChangeItsWidthAtABreakAndCarryExtras)
{
    // The first string has 4 letters, one formatting run of 4 bytes and 3 phonetic bytes. "AB" is
    // narrow; the next record begins with a new width byte and brings "ΩD" as wide letters. The
    // run is split into "ru" and "ns", with no width byte between them, because only a break
    // within letters has one. After "pho" the second string states 2 wide letters, but its record
    // ends there and the next one switches to narrow for "EF".
    constexpr quint8 narrow = 0, wide = 1, richAndPhonetic = 0x0C;
    const QByteArray strings = workbookRecord(RecordType::SharedStrings,
                                              littleEndian(2, 2, quint16{4}, richAndPhonetic, quint16{1}, 3) + "AB") +
                               workbookRecord(RecordType::Continue, littleEndian(wide) + wideText("ΩD") + "ru") +
                               workbookRecord(RecordType::Continue, "nspho" + littleEndian(quint16{2}, wide)) +
                               workbookRecord(RecordType::Continue, littleEndian(narrow) + "EF");
    const QByteArray cells = cellRecord(RecordType::SharedLabel, 0, 0, littleEndian(0)) +
                             cellRecord(RecordType::SharedLabel, 0, 1, littleEndian(1));
    EXPECT_EQ(listed(sheetOf(parseRecords(cells, strings))), (QStringList{"A1=ABΩD", "B1=EF"}));
}

TEST(Workbook, AChartOnTheSheetNeitherEndsItNorOverwritesItsCells)
{
    // The chart is a section nested in the sheet, with a number for A1 of its own. Taking its end
    // for the sheet's would lose A2, and reading its records as cells would turn A1 into 99.
    const QByteArray chart = workbookRecord(RecordType::BeginOfSection) +
                             cellRecord(RecordType::Number, 0, 0, littleEndian(99.0)) +
                             workbookRecord(RecordType::EndOfSection);
    const QByteArray records = cellRecord(RecordType::Number, 0, 0, littleEndian(70.0)) + chart +
                               cellRecord(RecordType::Number, 1, 0, littleEndian(80.0));
    EXPECT_EQ(listed(sheetOf(parseRecords(records))), (QStringList{"A1=70", "A2=80"}));
}

TEST(Workbook, ACellThatCannotBeReadRefusesTheFileRatherThanGoingMissing)
{
    // In turn: a number needs 8 bytes and has 4; a text states 9 letters and has 3; string 0 is
    // asked of a workbook without shared strings; a result whose upper two bytes are FFFF
    // announces a text record that does not follow; column 256 lies past 255, the last of this
    // format.
    const std::pair<const char*, QByteArray> cases[] = {
        {"number cut short", cellRecord(RecordType::Number, 0, 0, "1234")},
        {"text cut short", cellRecord(RecordType::Label, 0, 0, littleEndian(quint16{9}, quint8{0}) + "ABC")},
        {"unknown shared string", cellRecord(RecordType::SharedLabel, 0, 0, littleEndian(0))},
        {"formula without its text", cellRecord(RecordType::Formula, 0, 0, littleEndian(0xFFFFull << 48))},
        {"beyond the last column", cellRecord(RecordType::Number, 0, 256, littleEndian(1.0))},
    };
    for (const auto& [name, records] : cases)
        EXPECT_EQ(causeOf(parseRecords(records)), Cause::Damaged) << name;
}

TEST(Workbook, LinksThatRunInACircleAreDamage)
{
    // After the header come eight sectors of stream, then the directory, then the FAT.
    constexpr int directory = 9 * 512, fat = 10 * 512;
    // Offset and new value of one link each. Sector 7, the last of the stream, leads back to
    // sector 0. Sector 8, the directory, names itself as its successor. Byte 68 of a 128-byte
    // directory entry is its left sibling, so entry 1 becomes its own.
    const std::tuple<const char*, int, quint32> cases[] = {
        {"stream", fat + 7 * 4, 0},
        {"directory chain", fat + 8 * 4, 8},
        {"directory tree", directory + 128 + 68, 1},
    };
    for (const auto& [name, offset, link] : cases) {
        const QByteArray file = workbookFile("SCAN", {{1}}).replace(offset, 4, littleEndian(link));
        EXPECT_EQ(causeOf(parseWorksheet(file, "SCAN")), Cause::Damaged) << name;
    }
}

TEST(Workbook, WhatTheWriterWritesIsReadBackEvenWhenTheHeaderCannotListItsFat)
{
    const QTemporaryDir folder;
    // The first row is empty, so the header is found in row 2 and the data starts in row 3. The
    // empty cell between the last two values leaves no B3.
    writeWorkbook(folder.filePath("T1.xls"), "SCAN", {{}, {"NOUJIAN", "JAWABAN"}, {"0710001", {}, 72.5}});
    const Worksheet small = sheetOf(readWorksheet(folder.filePath("T1.xls"), "SCAN"));
    EXPECT_EQ(small.column("JAWABAN"), 1);
    EXPECT_EQ(listed(small), (QStringList{"A2=NOUJIAN", "B2=JAWABAN", "A3=0710001", "C3=72.5"}));

    // 17 MB: the header lists the FAT of the first 7 MB, and each further list that of 8 MB.
    const QByteArray filler = workbookRecord(RecordType::Continue, QByteArray(8000, 0)).repeated(2125);
    // The header's 109 FAT sectors cover 7.1 MB and one further list 8.3 MB, so 17 MB needs a
    // second list, reached through the first. The cell comes after the filler and is found only if
    // the whole chain is followed. Row 65535, counted from zero, is the sheet's last.
    EXPECT_EQ(listed(sheetOf(parseRecords(filler + cellRecord(RecordType::Number, 65535, 0, littleEndian(1.0))))),
              QStringList{"A65536=1"});
}

/// Overwrites a few bytes or links, often with the values that break careless arithmetic, or cuts the file short.
QByteArray mutated(QByteArray file, std::mt19937& random)
{
    constexpr quint32 extremes[] = {0, 1, 2, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};
    for (int changes = 1 + random() % 6; changes > 0; --changes) {
        // The header is at the start, and the tables and the directory lie near one of the ends.
        const qsizetype reach = random() % 2 ? file.size() : 2048;
        // With the shorter reach the place lies in the first or last 2048 bytes, so the file must
        // be at least that long.
        const qsizetype distance = random() % reach;
        const qsizetype offset = random() % 2 ? distance : file.size() - 1 - distance;
        if (random() % 2)
            file[offset] = static_cast<char>(random());
        else
            file.replace(offset / 4 * 4, 4, littleEndian(extremes[random() % std::size(extremes)]));
    }
    // About one file in ten is cut, possibly to nothing, as the new length runs from 0 to one less
    // than the old.
    return random() % 10 ? file : file.first(random() % file.size());
}

// A crash, a hang or an exception fails this test; the sanitize preset adds every read outside the file.
TEST(Workbook, ThousandsOfDamagedFilesAreEachReadOrRefused)
{
    const std::pair<const char*, const char*> cases[] = {
        {"libreoffice.xls", "Jenis"},    {"libreoffice.xls", "Nilai"}, {"gnumeric-biff8.xls", "Panjang"},
        {"gnumeric-biff5.xls", "Jenis"}, {"small.xls", "SCAN"},
    };
    // A fixed seed gives the same numbers in each run, so a failure can be repeated.
    std::mt19937 random(2007);
    for (const auto& [name, sheetName] : cases) {
        const QByteArray file = sample(name);
        std::map<std::optional<Cause>, int> outcomes;
        for (int round = 0; round < 2000; ++round)
            ++outcomes[causeOf(parseWorksheet(mutated(file, random), sheetName))];
        // Both outcomes must occur: with no damage found the changes would be too mild to test
        // anything, and with no file read they would be too coarse to get past the first checks.
        EXPECT_GT(outcomes[Cause::Damaged], 0) << name;
        EXPECT_GT(outcomes[std::nullopt], 0) << name;
    }
}

} // namespace
} // namespace sorandi
