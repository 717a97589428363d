#pragma once

#include <QString>

namespace sorandi {

class Database;

/// The school's identity: the one row of `kop`, which heads the windows and signs the documents.
struct SchoolRecord {
    QString Namsek; ///< "-" until the school has been named.
    QString Alamat;
    QString Kota;
    QString Kecamatan;
    QString Kelurahan;
    QString KodePos;
    QString Telpon;
    QString NamaKasek; ///< The head of school.
    QString NipKasek;
    QString NamaWas; ///< The school's supervisor.
    QString NipWas;
    QString NDS; ///< The national school number.
    QString Provinsi;
    double PIN = 0; ///< 0 until one has been stored.
};

SchoolRecord readSchoolRecord(Database& db);

} // namespace sorandi
