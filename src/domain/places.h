#pragma once

#include <QStringList>

#include <optional>

// The table of places from which every address is picked: city or regency, then district, then village.

namespace sorandi {

class Database;

/// What a village tells about an address.
struct Village {
    QString zip;
    QString Provinsi;
};

/// Each of the three lists is sorted and names a place once.
QStringList cities(Database& db);
QStringList districtsOf(Database& db, const QString& city);
/// By the district's name alone, so the villages of its namesakes in other cities are among them.
QStringList villagesOf(Database& db, const QString& district);

/// Village names repeat, so the one in this city and district is preferred, then one in a district of this name,
/// then the first of the name.
std::optional<Village> findVillage(Database& db, const QString& city, const QString& district, const QString& village);

} // namespace sorandi
