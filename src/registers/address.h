#pragma once

#include "platform/record.h"

namespace sorandi::registers {

/// Where a student, an alumnus or a parent lives.
struct Address {
    QString Alamat;
    QString Kelurahan;
    QString Kecamatan;
    QString Kota;
    QString KodePos;

    /// From the five columns of these names.
    static Address of(const Record& row)
    {
        return {row["Alamat"].text(), row["Kelurahan"].text(), row["Kecamatan"].text(), row["Kota"].text(),
                row["KodePos"].text()};
    }

    Address trimmed() const
    {
        return {Alamat.trimmed(), Kelurahan.trimmed(), Kecamatan.trimmed(), Kota.trimmed(), KodePos.trimmed()};
    }

    /// The three lines in which the alumni and parent lists write it.
    QStringList lines() const { return {Alamat, Kelurahan + "/" + Kecamatan, Kota + " (" + KodePos + ")"}; }
};

} // namespace sorandi::registers
