/*
 * Collects the rows for the identity page and settles the student's registration number, all
 * within one transaction. The father is looked up first, because without him the function returns
 * before a number can be issued. The remaining rows may be missing and are then left empty.
 */
#include "reportcard/cover/identity.h"

#include "domain/dates.h"
#include "domain/parent_links.h"
#include "domain/security_number.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "reportcard/card_holder.h"
#include "students/register_table.h"

namespace sorandi::reportcard {
namespace {

QString registrationNumber(Database& db, const Record& student, const SchoolRecord& school)
{
    // A number already held is returned without any write. Otherwise the new number and the day it
    // was issued are stored in the same update.
    if (isRegistered(student["TND"].text()))
        return student["TND"].text();
    const QString number = securityNumber(student["NIS"].text(), school);
    db.update("dataprisiswa", {{"TND", number}, {"TglCetakSampul", formatDate(today(), "dd-mm-yyyy")}}, "NIS = ?",
              {student["NIS"]});
    return number;
}

} // namespace

const Record& StudentIdentity::parentsHome() const
{
    // Both conditions must hold: a fatherless child under a guardian still gets the father's row.
    return student["yatim"] == "Yatim" && student["Status"] == Care::ownParents ? mother : father;
}

std::optional<StudentIdentity> prepareIdentity(Database& db, const QString& NIS)
{
    return db.transaction([&]() -> std::optional<StudentIdentity> {
        const Record student = students::dataprisiswa.read(db, NIS).value_or(Record());
        const std::optional<Record> father = findFatherOrGuardian(db, student["Ayah"]);
        if (!father)
            return std::nullopt;
        const SchoolRecord school = readSchoolRecord(db);
        const bool hasGuardian = student["Status"] == Care::guardian;
        // `student` was read before the number was issued, so its `TND` can be out of date.
        // `NoReg` holds the number to print.
        return StudentIdentity{
            .school = school,
            .NoReg = registrationNumber(db, student, school),
            .student = student,
            .home = students::datarumahsiswa.read(db, NIS).value_or(Record()),
            .schooling = students::datapendsiswa.read(db, NIS).value_or(Record()),
            .father = *father,
            .mother = findMotherByFather(db, student["Ayah"]).value_or(Record()),
            .hasGuardian = hasGuardian,
            .guardian = hasGuardian ? findFatherOrGuardian(db, student["Wali"]) : std::nullopt,
        };
    });
}

} // namespace sorandi::reportcard
