/*
 * Builds the lists of tests that a junior-high report walks, taking the test codes from the
 * class's score table and the details from the headers in `tesehb`. `listedTypeCode` settles the
 * type, `listByType` runs the query, and `typeCodeLeftBy` carries the type of the last header into
 * a second listing, which `weighEqually` makes for attitude tests and `weighedTests` for typed
 * weights. Weights are stored in the headers, so the second listing must follow the writing to
 * show them. The score listings come back empty when the class or semester is unknown.
 */
#include "editions/juniorreport/test_lists.h"

#include "domain/dates.h"
#include "domain/filter.h"
#include "domain/tables.h"

namespace sorandi::editions {
namespace {

bool narrowsToKD(TestListing listing)
{
    return listing == TestListing::Konsep || listing == TestListing::BobotKD;
}

/// The tests of the score table under the type code. The first listing of the typed weights by KD takes both
/// semesters whatever is chosen; every other listing narrows the first semester to itself.
std::vector<JuniorTest> listByType(Database& db, const JuniorChoice& choice, TestListing listing,
                                   const QString& typeCode, bool bothSemesters)
{
    const std::optional<SchoolClass> juniorClass = choice.juniorClass();
    const std::optional<Semester> semester = choice.semester();
    if (!juniorClass || !semester)
        return {};

    // The type is matched against `TipeTes` of the scores, whereas `JuniorTest::Tipe` is read from
    // the header below. The two may differ, which is why a second listing can hold other tests
    // than the first.
    Filter scores{{"NamaMP", choice.NamaMP},
                  {"TipeTes", typeCode},
                  {"Aspek", choice.Aspek},
                  {"Kelas", choice.Kelas},
                  {"Pararel", choice.Pararel}};
    if (narrowsToKD(listing))
        scores = scores.with("KD", choice.KD);
    if (!bothSemesters)
        scores = scores.upTo(*semester);

    // A test filed under two duty codes is listed twice, as each is a test of its own to the teacher.
    const QString sql = "SELECT DISTINCT KodeMP, KodeTes FROM %1 WHERE %2 ORDER BY KodeMP, KodeTes";
    std::vector<JuniorTest> tests;
    // Table name and condition are filled in by one `arg` call, while the chosen values travel as
    // bound parameters in the order the filter gives them.
    for (const Record& row : db.select(sql.arg(scoreTable(*juniorClass), scores.sql()), scores.parameters())) {
        JuniorTest test{.KodeTes = row["KodeTes"].text()};
        // Without a header the defaults stand: weight 1, no kind, no date. `hasHeader` then keeps
        // the empty `Tipe` from being taken as the type that the list leaves.
        if (const std::optional<Record> header =
                db.first("SELECT Tipe, JenisTagihan, TanggalTest, Bobot FROM tesehb WHERE KodeTes = ?",
                         {test.KodeTes})) {
            test.hasHeader = true;
            test.Tipe = (*header)["Tipe"].text();
            test.JenisTagihan = (*header)["JenisTagihan"].text();
            test.date = parseDate((*header)["TanggalTest"].text());
            // Only a null weight becomes 1; a stored 0 stays 0.
            test.Bobot = (*header)["Bobot"].isNull() ? 1 : (*header)["Bobot"].integer();
        }
        tests.push_back(test);
    }
    return tests;
}

// Changes the header with this test code; a listed test without a header has no row to change, and
// nothing is inserted for it.
void setWeight(Database& db, const QString& KodeTes, int weight)
{
    db.update("tesehb", {{"Bobot", weight}}, "KodeTes = ?", {KodeTes});
}

} // namespace

QString typeCodeLeftBy(const std::vector<JuniorTest>& listed, const QString& typeCode)
{
    QString type = typeCode;
    // Later headers overwrite earlier ones. Tests with `Tipe` A, then B, then one without a header
    // leave B; an empty list leaves the type code passed in.
    for (const JuniorTest& test : listed)
        if (test.hasHeader)
            type = test.Tipe;
    return type;
}

std::optional<QString> listedTypeCode(TestListing listing, const JuniorChoice& choice)
{
    // The concept and practice lists fix their type before the model is looked at. The other three
    // depend on it, so with the practice model they get no type code.
    if (listing == TestListing::Konsep)
        return olderTypeCode(TestType::Concept);
    if (listing == TestListing::Praktik)
        return olderTypeCode(TestType::Practice);
    if (choice.model == JuniorModel::Concept)
        return olderTypeCode(TestType::Concept);
    if (choice.model == JuniorModel::Attitude)
        return olderTypeCode(TestType::Attitude);
    return std::nullopt;
}

std::vector<JuniorTest> listTests(Database& db, const JuniorChoice& choice, TestListing listing)
{
    const std::optional<QString> typeCode = listedTypeCode(listing, choice);
    if (!typeCode)
        return {};
    return listByType(db, choice, listing, *typeCode, listing == TestListing::BobotKD);
}

std::vector<JuniorTest> weighEqually(Database& db, const JuniorChoice& choice, TestListing listing,
                                     const std::vector<JuniorTest>& listed)
{
    // Group subjects are told by `nomorMapel` here, whereas the ledger openings test `vNoMapel`.
    const bool isGroup = choice.nomorMapel >= JuniorNumber::FirstWithoutPosting;
    std::vector<JuniorTest> tests = listed;
    // The attitude list is weighed, listed again under the type it leaves, and the new list is
    // what gets walked. The dereference needs a model that has a type code, so this listing must
    // not be asked for with the practice model.
    if (listing == TestListing::Sikap) {
        for (const JuniorTest& test : listed)
            setWeight(db, test.KodeTes, 1);
        // The second listing takes the type of the last test read, as the one pass leaves it.
        tests = listByType(db, choice, listing, typeCodeLeftBy(listed, *listedTypeCode(listing, choice)), false);
    }
    for (JuniorTest& test : tests) {
        // The weight is set in the list as well as in the header, so the returned tests agree with
        // the table without another read.
        test.Bobot = 1;
        setWeight(db, test.KodeTes, 1);
        if (isGroup && listing == TestListing::Sikap)
            db.update("tesehb", {{"Ekstensi", "-"}}, "KodeTes = ?", {test.KodeTes});
        if (isGroup && listing == TestListing::Praktik)
            db.update("tesehb", {{"Ekstensi", choice.Ekstensi}}, "KodeTes = ?", {test.KodeTes});
    }
    return tests;
}

Records scoredTestLines(Database& db, const JuniorChoice& choice, const QString& typeCode, const QString& TND)
{
    const std::optional<SchoolClass> juniorClass = choice.juniorClass();
    const std::optional<Semester> semester = choice.semester();
    if (!juniorClass || !semester)
        return {};
    Filter scores{
        {"NamaMP", choice.NamaMP}, {"TipeTes", typeCode}, {"Pararel", choice.Pararel}, {"Kelas", choice.Kelas}};
    QString fields = "Pararel, Aspek, KD, KodeTes, TipeTes, NamaMP";
    // The variant code is both a condition and a column in the first semester. Otherwise it is
    // left out of the fields too, so that `DISTINCT` folds scores differing only in `TND` into one
    // line.
    if (*semester == Semester::First) {
        scores = scores.with("TND", TND);
        fields += ", TND";
    }
    return db.select(QString("SELECT DISTINCT %1 FROM %2 WHERE %3 ORDER BY TipeTes, Aspek, KD")
                         .arg(fields, scoreTable(*juniorClass), scores.sql()),
                     scores.parameters());
}

std::optional<QString> scoredVariant(Database& db, const JuniorChoice& choice, const QString& KodeTes)
{
    const std::optional<SchoolClass> juniorClass = choice.juniorClass();
    if (!juniorClass)
        return std::nullopt;
    const Filter scores{{"Aspek", choice.Aspek},
                        {"NamaMP", choice.NamaMP},
                        {"KD", choice.KD},
                        {"Pararel", choice.Pararel},
                        {"Kelas", choice.Kelas}};
    const Records rows = db.select("SELECT DISTINCT KodeTes, TND FROM " + scoreTable(*juniorClass) + " WHERE " +
                                       scores.sql() + " ORDER BY KodeTes, TND",
                                   scores.parameters());
    if (rows.empty())
        return std::nullopt;
    // Other tests of the aspect and KD may be of another variant than the one picked.
    const auto ofTest = std::ranges::find_if(rows, [&](const Record& row) { return row["KodeTes"].text() == KodeTes; });
    // The rows are sorted, so the fallback is the lowest test code. With rows (T1, A) and (T2, B),
    // asking for T2 gives B and asking for T9 gives A.
    return (ofTest == rows.end() ? rows.front() : *ofTest)["TND"].text();
}

QStringList groupDutyCodes(Database& db, const QString& NamaMP, const QString& Kelas, const QString& type)
{
    return db.texts("SELECT DISTINCT KodeMP FROM tesehb WHERE NamaMP = ? AND Aspek = '-' AND Kelas = ? AND Tipe = ? "
                    "ORDER BY KodeMP",
                    {NamaMP, Kelas, type});
}

bool hasPlannedTest(Database& db, const JuniorChoice& choice, const QString& type, bool byKD)
{
    Filter tests{{"NamaMP", choice.NamaMP}, {"Aspek", choice.Aspek}, {"Kelas", choice.Kelas}, {"Tipe", type}};
    if (byKD)
        tests = tests.with("KD", choice.KD);
    // An unknown semester does not narrow the search, unlike in the score listings, which return
    // nothing for it.
    if (choice.semester() == Semester::First)
        tests = tests.upTo(Semester::First);
    return db.exists("SELECT 1 FROM tesehb WHERE " + tests.sql(), tests.parameters());
}

Records plannedTestLines(Database& db, const QString& NamaMP, const QString& Kelas)
{
    // `KodeMP` is not selected, so a test planned under two duty codes appears as one line.
    return db.select("SELECT DISTINCT Tipe, Aspek, KD, KodeTes, NamaMP FROM tesehb "
                     "WHERE NamaMP = ? AND Kelas = ? ORDER BY Tipe, Aspek, KD, KodeTes",
                     {NamaMP, Kelas});
}

std::optional<int> parseWeight(const QString& typed)
{
    const QString text = typed.trimmed();
    // `isDigit` also accepts digits of other scripts, hence the limit to ASCII. Signs, decimal
    // points and inner spaces fail here, so "-1" and "1.5" give no value, while " 12 " gives 12.
    if (text.isEmpty() || !std::ranges::all_of(text, [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return std::nullopt;
    bool converted = false;
    const int weight = text.toInt(&converted);
    // Two bounds apply: `toInt` fails beyond the range of `int`, and the comparison refuses the
    // rest, such as 32768.
    return converted && weight <= heaviestWeight ? std::optional(weight) : std::nullopt;
}

void storeWeight(Database& db, const QString& KodeTes, int weight)
{
    db.transaction([&] { setWeight(db, KodeTes, weight); });
}

std::vector<JuniorTest> weighedTests(Database& db, const JuniorChoice& choice, TestListing listing)
{
    // This listing serves only to find the type code left behind. For `BobotKD` it spans both
    // semesters, so in the first semester a test of the second can still decide the type, although
    // the listing returned below leaves that test out.
    const std::vector<JuniorTest> listed = listTests(db, choice, listing);
    const std::optional<QString> typeCode = listedTypeCode(listing, choice);
    if (!typeCode)
        return {};
    return listByType(db, choice, listing, typeCodeLeftBy(listed, *typeCode), false);
}

} // namespace sorandi::editions
