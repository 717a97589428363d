#pragma once

#include "platform/database.h"

// The two lists by which parents and guardians are described. Names are kept as typed and are never deleted.

namespace sorandi::school {

/// A table of one column.
struct CategoryList {
    const char* table;
    const char* column;
};

inline constexpr CategoryList professions = {"Profesi", "JenisProfesi"};
inline constexpr CategoryList incomeBrackets = {"Penghasilan", "BesarPenghasilan"};

/// In table order.
QStringList categoryNames(Database& db, const CategoryList& list);

/// Letter case is ignored.
bool hasCategory(Database& db, const CategoryList& list, const QString& name);

/// Adds the name, or puts it in the place of `oldName`; the parents who were given the old name keep it.
/// Returns false, and stores nothing, when the list has the name already.
[[nodiscard]] bool storeCategory(Database& db, const CategoryList& list, const QString& name,
                                 const std::optional<QString>& oldName = {});

} // namespace sorandi::school
