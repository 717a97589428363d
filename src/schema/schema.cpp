#include "schema/schema.h"

#include "schema/definitions.h"

#include <QCryptographicHash>
#include <QtEndian>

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

/// The engine's count of the changes to the file's tables. Whatever creates, alters or drops a table or column, in
/// any program, raises it.
qint64 schemaCookie(Database& db)
{
    return db.scalar("PRAGMA schema_version").integer();
}

/// What the file keeps as its user version, which nothing else uses, once it is known to hold every table and column
/// of `tables`: a digest of all their names, the earlier editions' among them, and of the count of changes at that
/// moment. The stamp of another build, newer or older, differs, and so does that of the same tables at another count.
int stampOf(const Tables& tables, qint64 cookie)
{
    QString names;
    for (const Table& table : tables) {
        names += table.name + '(';
        for (const Columns& columns : table.columns)
            for (const QString& name : columns.names)
                names += name + ',';
        names += ')';
    }
    names = names.toLower() + QString::number(cookie);
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(names.utf16()), names.size() * 2), QCryptographicHash::Sha1);
    const int stamp = static_cast<int>(qFromBigEndian<quint32>(digest.constData()) & 0x7fffffff);
    return stamp == 0 ? 1 : stamp; // 0 is every file's user version before it is stamped.
}

/// Whether the file's stamp vouches that it lacks nothing. It is trusted only at the count of changes at which it was
/// written, so a file that has lost a table or column since, or that an older build has given a table, is read again.
bool isStamped(Database& db, const Tables& tables, qint64 cookie)
{
    return db.scalar("PRAGMA user_version").integer() == stampOf(tables, cookie);
}

void stamp(Database& db, const Tables& tables)
{
    db.execute("PRAGMA user_version = " + QString::number(stampOf(tables, schemaCookie(db))));
}

} // namespace

Tables allTables()
{
    Tables tables;
    QHash<QString, qsizetype> placeOf; // By the name in lower case.
    for (const Tables& area : {schoolTables(), registerTables(), assessmentTables(), resultTables(), editionTables()})
        for (const Table& table : area) {
            const QString name = table.name.toLower();
            if (const auto same = placeOf.constFind(name); same != placeOf.cend()) {
                merge(tables[*same], table);
            } else {
                placeOf.insert(name, tables.size());
                tables << table;
            }
        }
    return tables;
}

} // namespace schema

Database createSchoolDatabase(const QString& path, const QString& password)
{
    using namespace schema;
    return Database::create(path, password, [](Database& db) {
        const Tables tables = allTables();
        for (const Table& table : tables)
            create(db, table);
        insertFirstRows(db);
        stamp(db, tables);
    });
}

void createAttendanceRuleTable(Database& db)
{
    schema::create(db, schema::attendanceRuleTable());
}

int completeSchoolDatabase(Database& db)
{
    return completeSchoolDatabase(db, schema::allTables());
}

int completeSchoolDatabase(Database& db, const schema::Tables& tables)
{
    using namespace schema;
    const qint64 cookie = schemaCookie(db);
    if (isStamped(db, tables, cookie))
        return 0;
    // It looks before it writes: a file of ours lacks nothing, and then it needs no lock and no writable file. It is
    // stamped where that can be done at once, and only if no table has changed since it was read; a file that is
    // read-only or busy is read again at the next start.
    if (addMissing(db, tables, false) == 0) {
        db.tryTransaction([&] {
            if (schemaCookie(db) == cookie)
                stamp(db, tables);
        });
        return 0;
    }
    return db.transaction([&] {
        const int added = addMissing(db, tables, true);
        stamp(db, tables);
        return added;
    });
}

void stampCopy(Database& copy)
{
    using namespace schema;
    const Tables tables = allTables();
    if (addMissing(copy, tables, false) == 0)
        stamp(copy, tables);
    else
        copy.execute("PRAGMA user_version = 0");
}

} // namespace sorandi
