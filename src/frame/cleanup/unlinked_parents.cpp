/*
 * Recounts the students in each parent's care, then uses the fresh counts to find records that can
 * go. The order matters: the selection reads the Ampu and TND values that the recount has just
 * written, and all steps share one transaction.
 */
#include "frame/cleanup/unlinked_parents.h"

#include "domain/parent_links.h"

namespace sorandi::frame {
namespace {

void giveRole(Database& db, const Value& link, const char* role)
{
    if (isLink(link))
        db.update("dataortu", {{"TND", role}}, "KTP = ?", {link});
}

/// Returns whether the table has the person.
bool countStudent(Database& db, const QString& table, const Value& link)
{
    // The number of changed rows shows whether this table holds the person, as a Wali may be in
    // either table.
    return isLink(link) && db.execute("UPDATE " + table + " SET Ampu = Ampu + 1 WHERE KTP = ?", {link}) > 0;
}

/// Where the students of one person disagree about his role, the last in the register decides.
void recount(Database& db)
{
    // Only the counts are reset. TND keeps its old value until a student gives a new one, so a
    // father without students is still recognised.
    db.execute("UPDATE dataortu SET Ampu = 0");
    db.execute("UPDATE dataibu SET Ampu = 0");
    for (const Record& student : db.select("SELECT Wali, Ayah, Status FROM dataprisiswa ORDER BY rowid")) {
        const Value& Wali = student["Wali"];
        const bool hasGuardian = student["Status"] == Care::guardian;
        if ((hasGuardian || student["Status"] == Care::ownParents) && countStudent(db, "dataortu", Wali))
            giveRole(db, Wali, hasGuardian ? ParentRole::guardian : ParentRole::father);
        if (hasGuardian)
            giveRole(db, student["Ayah"], ParentRole::father);
        if (countStudent(db, "dataibu", Wali))
            giveRole(db, db.scalar("SELECT KTPAyah FROM dataibu WHERE KTP = ?", {Wali}), ParentRole::motherInCharge);
    }
}

bool isNeeded(Database& db, const Record& person)
{
    return person["TND"] == ParentRole::father || person["TND"] == ParentRole::motherInCharge ||
           db.exists("SELECT 1 FROM dataprisiswa WHERE Wali = ?1 OR Ayah = ?1 OR IDOrtu = ?1", {person["KTP"]});
}

} // namespace

bool cleanParents(Database& db)
{
    return db.transaction([&] {
        recount(db);
        const Records withoutStudents = db.select("SELECT KTP, TND FROM dataortu WHERE Ampu = 0");
        if (withoutStudents.empty())
            return false;
        for (const Record& person : withoutStudents)
            if (!isNeeded(db, person))
                deleteParents(db, person["KTP"].text());
        // A man counted for one student and then marked through his wife for a later one would
        // otherwise keep Ampu 1 beside the mother's role.
        db.update("dataortu", {{"Ampu", 0}}, "TND = ?", {ParentRole::motherInCharge});
        return true;
    });
}

} // namespace sorandi::frame
