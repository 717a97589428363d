/*
 * Keeps absence counters in one table per class and semester. counterTable turns the two codes
 * into the table's name, which the caller passes on to the other two functions. counterRows first
 * makes the missing rows of a group and then reads them, and countAbsence raises a counter in a
 * row that already exists, so a student has to be listed before he can be counted.
 */
#include "editions/registers/attendance_counters.h"

#include "domain/older_tables.h"

namespace sorandi::editions {
namespace {

// The kind as the window offers it, and its column. Column names cannot be bound as parameters, so
// countAbsence takes them from this list and not from its caller.
const std::pair<const char*, const char*> counterColumns[] = {{"IJIN", "ijin"}, {"SAKIT", "sakit"}, {"ALPA", "alpa"}};

/// A typed name as the start of a LIKE pattern, its own "%" and "_" standing for themselves.
QString prefixPattern(QString text)
{
    // The backslash has to be doubled first, or the ones put before "%" and "_" would be doubled
    // too. The text "a_b" becomes "a\_b%", and an empty text becomes "%", which fits any name that
    // is not NULL.
    return text.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_") + '%';
}

} // namespace

std::optional<QString> counterTable(const QString& Kelas, const QString& Semester)
{
    const auto schoolClass = findClass(Kelas);
    const auto semester = findSemester(Semester);
    if (!schoolClass || !semester || !semesterCodes().contains(Semester)) // Not "SM 1 (Ganjil)"...
        return std::nullopt;
    return perClassAttendanceTable(*semester, schoolClass->NomorKelas);
}

std::vector<CounterRow> counterRows(Database& db, const QString& table, const QString& Kelas, const QString& Pararel,
                                    const QString& namePrefix)
{
    const QString name = quotedName(table);
    // A row is looked for by NIS alone, so a student who already has one in this table gets no
    // second, whatever group it names. Repeating the call adds nothing new.
    db.transaction([&] {
        // Nothing else makes these rows, and a student without one could never be counted.
        db.execute("INSERT INTO " + name + " (NIS, Nama, kelas, pararel, sakit, ijin, alpa) "
                   "SELECT NIS, Namalengkap, Kelas, Pararel, 0, 0, 0 FROM dataprisiswa s WHERE Kelas = ?1 AND "
                   "Pararel = ?2 AND NOT EXISTS (SELECT 1 FROM " + name + " c WHERE c.NIS = s.NIS) ORDER BY rowid",
                   {Kelas, Pararel});
    });
    std::vector<CounterRow> rows;
    // The ESCAPE character must be the one that prefixPattern writes.
    for (const Record& row : db.select("SELECT NIS, Nama, kelas, pararel, sakit, alpa, ijin FROM " + name +
                                       " WHERE kelas = ? AND pararel = ? AND Nama LIKE ? ESCAPE '\\' ORDER BY rowid",
                                       {Kelas, Pararel, prefixPattern(namePrefix)}))
        rows.push_back({.student = {.NIS = row["NIS"].text(),
                                    .Namalengkap = row["Nama"].text(),
                                    .Kelas = row["kelas"].text(),
                                    .Pararel = row["pararel"].text()},
                        .sakit = row["sakit"],
                        .alpa = row["alpa"],
                        .ijin = row["ijin"]});
    return rows;
}

bool countAbsence(Database& db, const QString& table, const QString& NIS, const QString& kind)
{
    // The kind is compared exactly, capitals included, so "sakit" finds no column and ends in
    // false.
    for (const auto& [text, column] : counterColumns)
        if (kind == text)
            return db.transaction([&] {
                // NULL plus 1 would stay NULL, hence the ifnull. The number of changed rows tells
                // whether the NIS has a row in this table.
                return db.execute(QString("UPDATE %1 SET %2 = ifnull(%2, 0) + 1 WHERE NIS = ?")
                                      .arg(quotedName(table), column),
                                  {NIS}) > 0;
            });
    return false;
}

} // namespace sorandi::editions
