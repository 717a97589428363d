/*
 * Builds the SQL that reads, counts and changes a register table's rows by NIS, and lists the keys
 * for browsing. Table and column names go into the text itself, because placeholders can stand
 * only for values; the NIS is bound.
 */
#include "students/register_table.h"

namespace sorandi::students {

std::optional<Record> RegisterTable::read(Database& db, const QString& NIS) const
{
    return db.first(QString("SELECT * FROM %1 WHERE NIS = ?").arg(name), {NIS});
}

int RegisterTable::count(Database& db) const
{
    return db.scalar(QString("SELECT count(*) FROM %1").arg(name)).integer();
}

bool RegisterTable::rewrite(Database& db, const QString& NIS, const Assignments& values) const
{
    return db.update(name, values, "NIS = ?", {NIS}) > 0;
}

void RegisterTable::addIfMissing(Database& db, const QString& NIS, Assignments values) const
{
    assign(values, "NIS", NIS);
    if (!read(db, NIS))
        db.insert(name, values);
}

QStringList BrowseSet::keys(Database& db) const
{
    // If the chosen row is gone, the whole table is listed, but m_only stays set.
    if (const auto row = m_only ? m_table.read(db, *m_only) : std::nullopt)
        return {(*row)["NIS"].text()};
    return db.texts(QString("SELECT NIS FROM %1 ORDER BY %2").arg(m_table.name, m_order));
}

void BrowseSet::walkAll()
{
    m_order = "rowid";
    m_only.reset();
}

void cutTo(Assignments& values, const QString& column, int length)
{
    assign(values, column, valueOf(values, column).text().left(length));
}

} // namespace sorandi::students
