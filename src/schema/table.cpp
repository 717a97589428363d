#include "schema/table.h"

namespace sorandi::schema {
namespace {

QString nameList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << quotedName(name);
    return "(" + quoted.join(", ") + ")";
}

QString defaultClause(const Value& initial)
{
    if (initial.isNull())
        return {};
    if (std::holds_alternative<QString>(initial.content()))
        return " DEFAULT '" + GandakanKutip(initial.text()) + "'";
    return " DEFAULT " + initial.text();
}

QString columnClause(const QString& name, const Columns& columns)
{
    return quotedName(name) + " " + columns.type + defaultClause(columns.initial);
}

} // namespace

Columns text(QStringList names, Value initial)
{
    return {std::move(names), "TEXT COLLATE NOCASE", std::move(initial)};
}

Columns real(QStringList names, Value initial)
{
    return {std::move(names), "REAL", std::move(initial)};
}

Columns whole(QStringList names, Value initial)
{
    return {std::move(names), "INTEGER", std::move(initial)};
}

Columns date(QStringList names)
{
    return {std::move(names), "TEXT", {}};
}

void addColumn(Database& db, const QString& table, const QString& name, const Columns& columns)
{
    db.execute(QString("ALTER TABLE %1 ADD COLUMN %2").arg(quotedName(table), columnClause(name, columns)));
}

void create(Database& db, const Table& table)
{
    QStringList clauses;
    for (const Columns& columns : table.columns)
        for (const QString& name : columns.names)
            clauses << columnClause(name, columns);
    if (!table.key.isEmpty())
        clauses << "PRIMARY KEY " + nameList(table.key);
    db.execute(QString("CREATE TABLE %1 (%2)").arg(quotedName(table.name), clauses.join(", ")));

    for (const QStringList& index : table.indexes) {
        const QString name = table.name + "_by_" + index.join('_');
        db.execute(QString("CREATE INDEX %1 ON %2 %3").arg(quotedName(name), quotedName(table.name), nameList(index)));
    }
}

} // namespace sorandi::schema
