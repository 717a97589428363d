#pragma once

#include "platform/database.h"

namespace sorandi::schema {

/// Columns of one type and one default. Every column may also hold no value.
struct Columns {
    QStringList names;
    QString type;
    Value initial;
};

/// Text, which compares without regard to letter case.
Columns text(QStringList names, Value initial = {});
/// Marks, means and targets.
Columns real(QStringList names, Value initial = {});
Columns whole(QStringList names, Value initial = {});
/// ISO text.
Columns date(QStringList names);

/// The definition of one table.
struct Table {
    QString name;
    QList<Columns> columns;
    /// Never a lone whole number: that would replace the rowid, which keeps the rows in the order of their entry.
    QStringList key = {};
    std::vector<QStringList> indexes = {};
};

using Tables = QList<Table>;

/// Creates the table and its indexes.
void create(Database& db, const Table& table);
/// Adds one of `columns` to an existing table.
void addColumn(Database& db, const QString& table, const QString& name, const Columns& columns);

} // namespace sorandi::schema
