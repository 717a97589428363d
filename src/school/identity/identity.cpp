#include "school/identity/identity.h"

#include "domain/places.h"
#include "domain/security_number.h"
#include "domain/tables.h"
#include "platform/database.h"

namespace sorandi::school {
namespace {

/// A row that an earlier run marked keeps its mark, even when its student has gone since.
void removeRowsWithoutStudent(Database& db, const QString& table)
{
    db.execute(QString("UPDATE %1 SET Tnd = 'OK' WHERE rowid IN "
                       "(SELECT min(rowid) FROM %1 WHERE NIS IN (SELECT NIS FROM dataprisiswa) GROUP BY NIS)")
                   .arg(table));
    db.execute("DELETE FROM " + table + " WHERE Tnd IS NOT 'OK'");
}

} // namespace

bool isValidNDS(const QString& NDS)
{
    return NDS.size() >= 5 && NDS.size() <= 12;
}

SchoolRecord storeSchoolRecord(Database& db, SchoolRecord typed)
{
    return db.transaction([&] {
        if (const auto village = findVillage(db, typed.Kota, typed.Kecamatan, typed.Kelurahan))
            typed.Provinsi = village->Provinsi;
        const double storedPIN = readSchoolRecord(db).PIN;
        typed.PIN = storedPIN == 0 ? typed.PIN + pinOffset : storedPIN;

        const Assignments row = {
            {"Namsek", typed.Namsek},       {"Alamat", typed.Alamat},
            {"Kota", typed.Kota},           {"Kecamatan", typed.Kecamatan},
            {"Kelurahan", typed.Kelurahan}, {"KodePos", typed.KodePos},
            {"Telpon", typed.Telpon},       {"NamaKasek", typed.NamaKasek},
            {"NipKasek", typed.NipKasek},   {"NamaWas", typed.NamaWas},
            {"NipWas", typed.NipWas},       {"NDS", typed.NDS},
            {"Provinsi", typed.Provinsi},   {"PIN", typed.PIN},
        };
        if (db.update("kop", row, "1") == 0)
            throw RowGone();
        return typed;
    });
}

void resetForNewPIN(Database& db)
{
    db.transaction([&] {
        db.execute("UPDATE dataprisiswa SET TND = '-'");
        for (const QString& table : studentDetailTables())
            removeRowsWithoutStudent(db, table);
    });
}

} // namespace sorandi::school
