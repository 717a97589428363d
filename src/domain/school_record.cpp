/*
 * Copies the first row of `kop` into a plain struct, which does not follow later changes to the
 * table.
 */
#include "domain/school_record.h"

#include "platform/database.h"

namespace sorandi {

SchoolRecord readSchoolRecord(Database& db)
{
    // Without a row an empty Record stands in, so the fields are still filled and PIN falls back
    // to 0.
    const Record kop = db.first("SELECT * FROM kop ORDER BY rowid").value_or(Record());
    return {
        .Namsek = kop["Namsek"].text(),
        .Alamat = kop["Alamat"].text(),
        .Kota = kop["Kota"].text(),
        .Kecamatan = kop["Kecamatan"].text(),
        .Kelurahan = kop["Kelurahan"].text(),
        .KodePos = kop["KodePos"].text(),
        .Telpon = kop["Telpon"].text(),
        .NamaKasek = kop["NamaKasek"].text(),
        .NipKasek = kop["NipKasek"].text(),
        .NamaWas = kop["NamaWas"].text(),
        .NipWas = kop["NipWas"].text(),
        .NDS = kop["NDS"].text(),
        .Provinsi = kop["Provinsi"].text(),
        .PIN = kop["PIN"].number().value_or(0),
    };
}

} // namespace sorandi
