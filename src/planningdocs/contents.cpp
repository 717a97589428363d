/*
 * Reads from the database what the planning documents and the teacher grid show. Duties and tests
 * are built row by row, each completed by further queries for its items or for counts from the
 * class's score table. The public functions differ mainly in their conditions, which decide how
 * narrowly the chosen teacher, competency, class or semester is applied.
 */
#include "planningdocs/contents.h"

#include "domain/tables.h"

namespace sorandi::planningdocs {
namespace {

/// How many different tests have scores in the class's table under that value of the column.
int scoredTests(Database& db, const QString& Kelas, const QString& column, const QString& value)
{
    // The rows of a class are found whatever the letter case of its code, and so must its table be.
    const std::optional<SchoolClass> schoolClass = findClass(Kelas.toUpper());
    // Without a known class there is no score table to name, so nothing counts as held.
    if (!schoolClass)
        return 0;
    // Table and column names cannot be bound as parameters and are put into the text, so `column`
    // must be a fixed name from the code. The inner DISTINCT turns the 30 score rows of one test
    // into one.
    const QString sql = "SELECT COUNT(*) FROM (SELECT DISTINCT Kelas, KodeMP, KodeTes FROM %1 WHERE %2 = ?)";
    return db.scalar(sql.arg(scoreTable(*schoolClass), column), {value}).integer();
}

DutyRow dutyRowFrom(Database& db, const Record& row)
{
    const QString KodeMP = row["KodeMP"].text();
    const QString Kelas = row["Kelas"].text();
    return {
        .KodeMP = KodeMP,
        .NIP = row["NIP"].text(),
        .NamaGuru = row["NamaGuru"].text(),
        .NamaMP = row["NamaMP"].text(),
        .Ekstensi = row["Ekstensi"].text(),
        .planned = db.scalar("SELECT COUNT(*) FROM tesehb WHERE Kelas = ? AND KodeMP = ?", {Kelas, KodeMP}).integer(),
        .held = scoredTests(db, Kelas, "KodeMP", KodeMP),
    };
}

ListedTest listedTestFrom(Database& db, const Record& row)
{
    ListedTest test{.header = planning::plannedTestFrom(row), .JumlahInd = row["JumlahInd"].number()};
    // Indicator columns are numbered from 1, so array place 0 takes number 1. All places are
    // filled, whatever JumlahInd says.
    for (int number = 1; planning::TestIndicator & indicator : test.indicators)
        indicator = planning::indicatorFrom(row, number++);
    test.items = planning::itemsOfTest(db, test.header.KodeTes);
    test.held = scoredTests(db, test.header.Kelas, "KodeTes", test.header.KodeTes) > 0;
    return test;
}

// The condition becomes part of the SQL, so it must be fixed text with a question mark for each
// value, in the order of `parameters`.
ListedTests listedTests(Database& db, const QString& condition, const Parameters& parameters)
{
    // One snapshot spans the headers, items and score counts, so that they belong to the same
    // state of the data.
    return db.snapshot([&] {
        ListedTests tests;
        for (const Record& row : db.select("SELECT * FROM tesehb WHERE " + condition + " ORDER BY rowid", parameters))
            tests.push_back(listedTestFrom(db, row));
        return tests;
    });
}

} // namespace

QString ListedTest::typeCode() const
{
    // The empty entry gives a stored type that is not recognised an empty code instead of letting
    // at() throw.
    static const std::map<std::optional<TestType>, QString> codes = {
        {TestType::Concept, "PPK"}, {TestType::Practice, "PRK"}, {TestType::Attitude, "SKP"}, {std::nullopt, ""}};
    return codes.at(findTestType(header.Tipe));
}

std::vector<DutyRow> dutyRows(Database& db, const QString& Kelas)
{
    // Each duty needs two more counts, which are read in the same snapshot as the list.
    return db.snapshot([&] {
        std::vector<DutyRow> duties;
        for (const Record& row : db.select("SELECT * FROM matapel WHERE Kelas = ? ORDER BY rowid", {Kelas}))
            duties.push_back(dutyRowFrom(db, row));
        return duties;
    });
}

std::optional<DutyRow> findDutyRow(Database& db, const QString& KodeMP)
{
    const auto row = db.first("SELECT * FROM matapel WHERE KodeMP = ?", {KodeMP});
    return row ? std::optional(dutyRowFrom(db, *row)) : std::nullopt;
}

// The teacher's name is part of the condition, so a test stored under another name for the same
// duty is not listed.
ListedTests testsOfTeacher(Database& db, const Selection& chosen)
{
    return listedTests(db, "NamaGuru = ? AND Kelas = ? AND KodeMP = ?", {chosen.NamaGuru, chosen.Kelas, chosen.KodeMP});
}

ListedTests testsOfLessonPlan(Database& db, const Selection& chosen)
{
    return listedTests(db, "NamaMP = ? AND KodeMP = ? AND SK = ? AND KD = ?",
                       {chosen.NamaMP().trimmed(), chosen.KodeMP, chosen.SK.trimmed(), chosen.KD.trimmed()});
}

// Adds class and semester to the condition of testsOfLessonPlan.
ListedTests testsOfSyllabus(Database& db, const Selection& chosen)
{
    return listedTests(db, "NamaMP = ? AND KodeMP = ? AND SK = ? AND KD = ? AND Kelas = ? AND Semester = ?",
                       {chosen.NamaMP().trimmed(), chosen.KodeMP, chosen.SK.trimmed(), chosen.KD.trimmed(),
                        chosen.Kelas.trimmed(), chosen.Semester});
}

// SK and KD are compared as they stand, not trimmed as in the test queries, so they must match the
// analysis to the letter.
planning::Analysis analysedIndicators(Database& db, const Selection& chosen)
{
    return planning::analysisRows(db, "NamaMP = ? AND Kelas = ? AND Semester = ? AND UraianSK = ? AND UraianKD = ?",
                                  {chosen.NamaMP(), chosen.classKey(), chosen.Semester, chosen.SK, chosen.KD});
}

} // namespace sorandi::planningdocs
