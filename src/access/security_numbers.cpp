/*
 * Numbers a group in one transaction and returns what the database then holds for each student.
 */
#include "access/security_numbers.h"

#include "domain/roster.h"
#include "domain/security_number.h"
#include "platform/database.h"

namespace sorandi::access {

bool anyStudentIsNumbered(Database& db)
{
    return db.exists("SELECT 1 FROM dataprisiswa WHERE TND <> '-'");
}

std::vector<NumberedStudent> assignSecurityNumbers(Database& db, const SchoolRecord& school, const QString& Kelas,
                                                   const QString& Pararel)
{
    return db.transaction([&] {
        std::vector<NumberedStudent> group;
        for (const Student& student : studentsOfGroup(db, Kelas, Pararel)) {
            // The condition on "-" keeps a number once given, even if the school's data has
            // changed since.
            db.update("dataprisiswa", {{"TND", securityNumber(student.NIS, school)}}, "NIS = ? AND TND = '-'",
                      {student.NIS});
            // Read back because a student numbered earlier may hold something other than the
            // number just computed.
            const Value TND = db.scalar("SELECT TND FROM dataprisiswa WHERE NIS = ?", {student.NIS});
            group.push_back({student.NIS, student.Namalengkap, TND.text()});
        }
        return group;
    });
}

} // namespace sorandi::access
