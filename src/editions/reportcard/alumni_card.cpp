/*
 * Gathers the data of former students for their report card from `dataprialumni` and completes it
 * from other tables. `alumniList` sets just three fields, enough for a list to pick from.
 * `findAlumnus` puts the whole `Alumnus` together for one NIS inside a single snapshot, and
 * `readAlumnus` turns its missing value into a thrown `RowGone`.
 */
#include "editions/reportcard/alumni_card.h"

#include "domain/parent_links.h"
#include "domain/school_record.h"
#include "domain/security_number.h"
#include "domain/tables.h"
#include "platform/database.h"
#include "students/register_table.h"

namespace sorandi::editions {

std::vector<Student> alumniList(Database& db)
{
    std::vector<Student> alumni;
    for (const Record& row : db.select("SELECT NIS, Namalengkap, NoPeserta FROM dataprialumni ORDER BY NoPeserta, rowid"))
        alumni.push_back(
            {.NIS = row["NIS"].text(), .Namalengkap = row["Namalengkap"].text(), .NoPeserta = row["NoPeserta"].text()});
    return alumni;
}

std::optional<Alumnus> findAlumnus(Database& db, const QString& NIS)
{
    return db.snapshot([&]() -> std::optional<Alumnus> {
        const std::optional<Record> alumnus = students::dataprialumni.read(db, NIS);
        if (!alumnus)
            return std::nullopt;
        // A `Wali` that leads to no parent falls back to an empty Record, so the alumnus is still
        // found.
        Alumnus found{.student = {.NIS = NIS, .Namalengkap = (*alumnus)["Namalengkap"].text()},
                      .guardian = findParent(db, (*alumnus)["Wali"]).value_or(Record())["Nama"].text(),
                      .religion = (*alumnus)["Agama"].text()};
        // A row here settles class, group and number together, and the ledgers below are not
        // asked.
        if (const std::optional<Record> current = students::dataprisiswa.read(db, NIS)) {
            found.student.Kelas = (*current)["Kelas"].text();
            found.student.Pararel = (*current)["Pararel"].text();
            found.NoReg = (*current)["TND"].text();
            // Only the mark of a cover still to be printed refuses the card; an empty number prints as it stands.
            found.coverPrinted = found.NoReg != "-";
            return found;
        }
        // `coverPrinted` keeps its default of true on this path, as the number is worked out here
        // and not read from a cover.
        found.NoReg = securityNumber(NIS, readSchoolRecord(db));
        // The order is the precedence: `break` keeps `Rapor` from replacing what the semester
        // ledger gave.
        for (const QString& table : {semesterLedger(Semester::First), QString("Rapor")})
            if (const std::optional<Record> last =
                    db.first("SELECT Kelas, Pararel FROM " + table + " WHERE NIS = ? ORDER BY rowid DESC LIMIT 1", {NIS})) {
                found.student.Kelas = (*last)["Kelas"].text();
                found.student.Pararel = (*last)["Pararel"].text();
                break;
            }
        return found;
    });
}

Alumnus readAlumnus(Database& db, const QString& NIS)
{
    std::optional<Alumnus> alumnus = findAlumnus(db, NIS);
    if (!alumnus)
        throw RowGone();
    return *alumnus;
}

} // namespace sorandi::editions
