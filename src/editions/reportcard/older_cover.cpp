/*
 * Prepares the data of the older cover set, from a single student to a whole class and group, and
 * fills in missing guardian links. prepareCoverSets calls prepareCoverSet for each student, which
 * builds on the identity of the live cover and replaces its guardian.
 */
#include "editions/reportcard/older_cover.h"

#include "domain/parent_links.h"
#include "domain/roster.h"
#include "platform/database.h"

namespace sorandi::editions {

int repairGuardians(Database& db)
{
    // Only rows whose `Wali` equals noLink are touched, so a guardian already named is kept and a
    // second run changes nothing more.
    return db.transaction([&] { return db.execute("UPDATE dataprisiswa SET Wali = IDOrtu WHERE Wali = ?", {noLink}); });
}

std::optional<reportcard::StudentIdentity> prepareCoverSet(Database& db, const QString& NIS)
{
    std::optional<reportcard::StudentIdentity> identity = reportcard::prepareIdentity(db, NIS);
    if (identity) {
        identity->guardian = findFatherOrGuardian(db, identity->student["Wali"]);
        // The older set always has a guardian block: without his row each of his values prints ":  -", his
        // telephone too.
        identity->hasGuardian = true;
    }
    return identity;
}

std::optional<QString> studentNamed(Database& db, const QString& Namalengkap)
{
    const Value NIS = db.scalar("SELECT NIS FROM dataprisiswa WHERE Namalengkap = ? ORDER BY rowid LIMIT 1", {Namalengkap});
    return NIS.isNull() ? std::nullopt : std::optional(NIS.text());
}

std::vector<CoverSet> prepareCoverSets(Database& db, const QString& Kelas, const QString& Pararel)
{
    return db.transaction([&] {
        std::vector<CoverSet> sets;
        // A student without an identity still gets an entry, so the caller can tell from its NIS
        // whose set is missing.
        for (const Student& student : studentsInEntryOrder(db, Kelas, Pararel))
            sets.push_back({student.NIS, prepareCoverSet(db, student.NIS)});
        return sets;
    });
}

} // namespace sorandi::editions
