#include "editions/registers/older_lists.h"

#include "domain/older_tables.h"
#include "domain/older_types.h"
#include "domain/tables.h"

namespace sorandi::editions {
namespace {

/// Tests of the class entry with a score under the column's value, each once whichever table holds it.
int heldTests(Database& db, const QString& Kelas, const QString& column, const QString& value)
{
    QStringList parts;
    Parameters parameters;
    for (const QString& table : olderScoreTables(Kelas)) {
        parts << QString("SELECT KodeTes FROM %1 WHERE %2 = ?").arg(quotedName(table), column);
        parameters.push_back(value);
    }
    if (parts.isEmpty())
        return 0;
    return db.scalar("SELECT COUNT(DISTINCT KodeTes) FROM (" + parts.join(" UNION ALL ") + ")", parameters).integer();
}

} // namespace

QStringList olderScoreTables(const QString& Kelas)
{
    if (olderClassTexts().contains(Kelas))
        return {scoreTable(schoolClasses()[Kelas.toInt() - 1])};
    if (const auto junior = findJuniorClass(Kelas))
        return {scoreTable(*junior)};
    const auto schoolClass = findClass(Kelas);
    if (!schoolClass)
        return {};
    QStringList tables = {scoreTable(*schoolClass)};
    if (schoolClass->grade > 10)
        tables << olderScoreTable(*schoolClass);
    return tables;
}

std::vector<planningdocs::DutyRow> olderDutyRows(Database& db, const QString& Kelas)
{
    return db.snapshot([&] {
        std::vector<planningdocs::DutyRow> duties;
        for (const Record& row : db.select("SELECT * FROM matapel WHERE Kelas = ? ORDER BY rowid", {Kelas})) {
            const QString KodeMP = row["KodeMP"].text();
            duties.push_back({
                .KodeMP = KodeMP,
                .NIP = row["NIP"].text(),
                .NamaGuru = row["NamaGuru"].text(),
                .NamaMP = row["NamaMP"].text(),
                .Ekstensi = row["Ekstensi"].text(),
                .planned =
                    db.scalar("SELECT COUNT(*) FROM tesehb WHERE Kelas = ? AND KodeMP = ?", {Kelas, KodeMP}).integer(),
                .held = heldTests(db, Kelas, "KodeMP", KodeMP),
            });
        }
        return duties;
    });
}

planningdocs::ListedTests olderTestsOfTeacher(Database& db, const planningdocs::Selection& chosen)
{
    planningdocs::ListedTests tests = planningdocs::testsOfTeacher(db, chosen);
    for (planningdocs::ListedTest& test : tests)
        test.held = heldTests(db, chosen.Kelas, "KodeTes", test.header.KodeTes) > 0;
    return tests;
}

} // namespace sorandi::editions
