#include "school/categories/categories.h"

namespace sorandi::school {

QStringList categoryNames(Database& db, const CategoryList& list)
{
    return db.texts(QString("SELECT %1 FROM %2 ORDER BY rowid").arg(list.column, list.table));
}

bool hasCategory(Database& db, const CategoryList& list, const QString& name)
{
    return db.exists(QString("SELECT 1 FROM %1 WHERE %2 = ?").arg(list.table, list.column), {name});
}

bool storeCategory(Database& db, const CategoryList& list, const QString& name, const std::optional<QString>& oldName)
{
    return db.transaction([&] {
        if (hasCategory(db, list, name))
            return false;
        if (oldName)
            db.update(list.table, {{list.column, name}}, QString(list.column) + " = ?", {*oldName});
        else
            db.insert(list.table, {{list.column, name}});
        return true;
    });
}

} // namespace sorandi::school
