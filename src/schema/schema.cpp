#include "schema/schema.h"

#include "schema/definitions.h"

namespace sorandi {
namespace schema {
namespace {

bool hasColumn(const Table& table, const QString& name)
{
    for (const Columns& columns : table.columns)
        for (const QString& present : columns.names)
            if (present.compare(name, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

/// Adds to `into` the columns and indexes of `other` that it lacks; its own columns keep their type and default.
void merge(Table& into, const Table& other)
{
    for (const Columns& columns : other.columns) {
        Columns missing = columns;
        missing.names.removeIf([&](const QString& name) { return hasColumn(into, name); });
        if (!missing.names.isEmpty())
            into.columns << missing;
    }
    if (into.key.isEmpty())
        into.key = other.key;
    for (const QStringList& index : other.indexes)
        if (std::ranges::find(into.indexes, index) == into.indexes.end())
            into.indexes.push_back(index);
}

/// Counts the tables and columns of `tables` that the file lacks, and adds them when `add` is set.
int addMissing(Database& db, const Tables& tables, bool add)
{
    int missing = 0;
    const QHash<QString, QStringList> present = db.columnsOfTables();
    for (const Table& table : tables) {
        const auto found = present.constFind(table.name.toLower());
        if (found == present.constEnd()) {
            if (add)
                create(db, table);
            ++missing;
            continue;
        }
        for (const Columns& columns : table.columns)
            for (const QString& name : columns.names)
                if (!found->contains(name, Qt::CaseInsensitive)) {
                    if (add)
                        addColumn(db, table.name, name, columns);
                    ++missing;
                }
    }
    return missing;
}

} // namespace

Tables allTables()
{
    Tables tables;
    for (const Tables& area : {schoolTables(), registerTables(), assessmentTables(), resultTables(), editionTables()})
        for (const Table& table : area) {
            const auto same = std::ranges::find_if(tables, [&](const Table& present) {
                return present.name.compare(table.name, Qt::CaseInsensitive) == 0;
            });
            if (same == tables.end())
                tables << table;
            else
                merge(*same, table);
        }
    return tables;
}

} // namespace schema

Database createSchoolDatabase(const QString& path, const QString& password)
{
    using namespace schema;
    return Database::create(path, password, [](Database& db) {
        for (const Table& table : allTables())
            create(db, table);
        insertFirstRows(db);
    });
}

void createAttendanceRuleTable(Database& db)
{
    schema::create(db, schema::attendanceRuleTable());
}

int completeSchoolDatabase(Database& db)
{
    using namespace schema;
    // It looks before it writes: a file of ours lacks nothing, and then it needs no lock and no writable file.
    const Tables tables = allTables();
    if (addMissing(db, tables, false) == 0)
        return 0;
    return db.transaction([&] { return addMissing(db, tables, true); });
}

} // namespace sorandi
