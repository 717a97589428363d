#pragma once

#include "platform/database.h"
#include "registers/address.h"

// Former students, sorted out by what they did after school.

namespace sorandi::registers {

enum class AlumniBy { Work, Education, Position, FurtherSchool, Year };

/// "Berdasarkan Pekerjaan", as it is picked and printed.
QString classificationName(AlumniBy by);

struct Alumnus {
    QString NIS;
    QString Namalengkap;
    QString Telpon;
    QString NamaKantor;
    QString BidUsaha;
    QString Jabatan;
    QString NamaSekolah;
    QString Kajian;
    QString PendAkhir;
    QString Angkatan;
    QDate TglKeluar;
    Address address;
};

/// The rows together with what selected them, so that a list is never printed under another's heading.
struct AlumniList {
    AlumniBy by = AlumniBy::Work;
    QString value;
    std::vector<Alumnus> alumni;
};

/// The alumni whose career has this whole text in the classification's column, in table order.
AlumniList readAlumniList(Database& db, AlumniBy by, const QString& value);

} // namespace sorandi::registers
