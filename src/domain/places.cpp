/*
 * Reads the place table level by level for the address pickers, then looks up the zip and province
 * of the chosen village.
 */
#include "domain/places.h"

#include "platform/database.h"

namespace sorandi {

QStringList cities(Database& db)
{
    return db.texts("SELECT DISTINCT Kota FROM Kota ORDER BY Kota");
}

QStringList districtsOf(Database& db, const QString& city)
{
    return db.texts("SELECT DISTINCT Kec FROM Kota WHERE Kota = ? ORDER BY Kec", {city});
}

QStringList villagesOf(Database& db, const QString& district)
{
    return db.texts("SELECT DISTINCT Kel FROM Kota WHERE Kec = ? ORDER BY Kel", {district});
}

std::optional<Village> findVillage(Database& db, const QString& city, const QString& district, const QString& village)
{
    // The lowest rank comes first: 1 if district and city both match, 2 for the district alone, 3
    // for the village name alone. Rowid settles ties. The district is bound twice because the CASE
    // tests it twice.
    const auto row = db.first("SELECT zip, Provinsi FROM Kota WHERE Kel = ? "
                              "ORDER BY CASE WHEN Kec = ? AND Kota = ? THEN 1 WHEN Kec = ? THEN 2 ELSE 3 END, rowid",
                              {village, district, city, district});
    if (!row)
        return std::nullopt;
    return Village{(*row)["zip"].text(), (*row)["Provinsi"].text()};
}

} // namespace sorandi
