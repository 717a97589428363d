#include "schema/schema.h"

#include "schema/definitions.h"

namespace sorandi {

Database createSchoolDatabase(const QString& path, const QString& password)
{
    using namespace schema;
    return Database::create(path, password, [](Database& db) {
        for (const Tables& area : {schoolTables(), registerTables(), assessmentTables(), resultTables()})
            for (const Table& table : area)
                create(db, table);
        insertFirstRows(db);
    });
}

void createAttendanceRuleTable(Database& db)
{
    schema::create(db, schema::attendanceRuleTable());
}

} // namespace sorandi
