/*
 * Reads test headers from `tesehb` and questions from `datates` into plain values, and derives
 * from a header what its score rows need. Each read of a header ends in plannedTestFrom, whether
 * one code or a condition was asked for, so its columns are mapped in one place. findTest leaves a
 * missing test to the caller, while storedTest builds on it and throws instead. scoreTableOf and
 * curriculumFields start from a header that has already been read.
 */
#include "planning/planned_tests.h"

#include "domain/columns.h"
#include "domain/tables.h"

namespace sorandi::planning {
namespace {

std::vector<TestIndicator> indicatorsFrom(const Record& row)
{
    std::vector<TestIndicator> indicators;
    // JumlahInd decides how many of the five places count, and the minimum keeps a larger stored
    // number from asking for a place that does not exist. With 2 stored, places 1 and 2 are read
    // and the rest are skipped; with 0 the list is empty.
    for (int number = 1; number <= std::min(row["JumlahInd"].integer(), maxIndicators); ++number)
        indicators.push_back(indicatorFrom(row, number));
    return indicators;
}

} // namespace

TestIndicator indicatorFrom(const Record& row, int number)
{
    return {.Ind = row[numberedColumn("Ind", number)].text(),
            .SKBM = row[numberedColumn("SKBM", number)].number(),
            .Persoalan = row[numberedColumn("Persoalan", number)].text(),
            .PL = row[numberedColumn("PL", number)].text()};
}

PlannedTest plannedTestFrom(const Record& row)
{
    return {.KodeTes = row["KodeTes"].text(),
            .KodeMP = row["KodeMP"].text(),
            .NIP = row["NIP"].text(),
            .NamaGuru = row["NamaGuru"].text(),
            .NamaMP = row["NamaMP"].text(),
            .Ekstensi = row["Ekstensi"].text(),
            .Kelas = row["Kelas"].text(),
            .Semester = row["Semester"].text(),
            .TanggalTest = row["TanggalTest"].text(),
            .Tipe = row["Tipe"].text(),
            .JenisTagihan = row["JenisTagihan"].text(),
            .BentukTes = row["BentukTes"].text(),
            .Aspek = row["Aspek"].text(),
            .NoSK = row["NoSK"].integer(),
            .SK = row["SK"].text(),
            .NoKD = row["NoKD"].integer(),
            .KD = row["KD"].text(),
            .RL = row["RL"].text(),
            .Topik = row["Topik"].text(),
            .indicators = indicatorsFrom(row),
            .JumlahSoal = row["JumlahSoal"].integer(),
            .Kompetensi = row["Kompetensi"].number(),
            .Sumber = row["Sumber"].text(),
            .Waktu = row["Waktu"].text(),
            .TND = row["TND"].text(),
            .Bobot = row["Bobot"].integer()};
}

std::optional<PlannedTest> findTest(Database& db, const QString& KodeTes)
{
    const auto row = db.first("SELECT * FROM tesehb WHERE KodeTes = ?", {KodeTes});
    return row ? std::optional(plannedTestFrom(*row)) : std::nullopt;
}

PlannedTest storedTest(Database& db, const QString& KodeTes)
{
    // Callers get a header without having to test for one, so a deleted test ends their work here.
    if (const auto test = findTest(db, KodeTes))
        return *test;
    throw RowGone();
}

QString scoreTableOf(const PlannedTest& test)
{
    // The table follows from the class alone. Tests of one class therefore share it, and their
    // rows have to be picked out by KodeTes.
    if (const auto schoolClass = findClass(test.Kelas))
        return scoreTable(*schoolClass);
    throw Failure(QString("Kelas %1 dari tes %2 tidak dikenal.").arg(test.Kelas, test.KodeTes));
}

// The names are columns of the score table, where the header's Tipe is called TipeTes. When a test
// is changed, carryIntoScores writes this whole list over its existing score rows, so a column
// added here is overwritten there too.
Assignments curriculumFields(const PlannedTest& test)
{
    // In a score row TND repeats the variant code.
    return {{"NamaMP", test.NamaMP},
            {"Ekstensi", test.Ekstensi},
            {"TND", test.Ekstensi},
            {"Kelas", test.Kelas},
            {"Semester", test.Semester},
            {"TipeTes", test.Tipe},
            {"Aspek", test.Aspek},
            {"SK", test.SK},
            {"KD", test.KD},
            {"RL", test.RL},
            {"Topik", test.Topik}};
}

std::vector<PlannedTest> plannedTests(Database& db, const QString& condition, const Parameters& parameters,
                                      const QString& order)
{
    std::vector<PlannedTest> tests;
    // The condition and the order become part of the SQL text as they stand, so both have to be
    // fixed text of the program. Values go into the parameters, one for each question mark.
    for (const Record& row : db.select("SELECT * FROM tesehb WHERE " + condition + " ORDER BY " + order, parameters))
        tests.push_back(plannedTestFrom(row));
    return tests;
}

std::vector<TestItem> itemsOfTest(Database& db, const QString& KodeTes)
{
    std::vector<TestItem> items;
    // A test without questions gives an empty list, not a failure.
    for (const Record& row : db.select("SELECT * FROM datates WHERE KodeTes = ? ORDER BY NoSoal", {KodeTes})) {
        items.push_back({.NoSoal = row["NoSoal"].integer(),
                         .NoInd = row["NoInd"].integer(),
                         .KunciTes = row["KunciTes"].text(),
                         .SkorMax = row["SkorMax"].integer(),
                         .BobotSoal = row["BobotSoal"].integer()});
    }
    return items;
}

} // namespace sorandi::planning
