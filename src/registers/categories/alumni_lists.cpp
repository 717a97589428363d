/*
 * Reads the alumni who match one classification. A map ties each classification to its printed
 * name and to the column that the query compares.
 */
#include "registers/categories/alumni_lists.h"

#include <map>

namespace sorandi::registers {
namespace {

struct Classification {
    QString name;
    // Goes into the SQL text as it stands, so it must be a fixed column name of datausaipendsiswa
    // and never typed text.
    QString column;
};

const std::map<AlumniBy, Classification> classifications = {
    {AlumniBy::Work, {"Berdasarkan Pekerjaan", "Bekerja"}},
    {AlumniBy::Education, {"Berdasarkan Tingkat Pendidikan", "PendAkhir"}},
    {AlumniBy::Position, {"Berdasarkan Jabatan", "Jabatan"}},
    {AlumniBy::FurtherSchool, {"Berdasarkan Jenis Sekolah Lanjutan", "Melanjutkan"}},
    {AlumniBy::Year, {"Berdasarkan Tahun Angkatan", "Angkatan"}},
};

Alumnus alumnus(const Record& row)
{
    return {.NIS = row["NIS"].text(),
            .Namalengkap = row["Namalengkap"].text(),
            .Telpon = row["Telpon"].text(),
            .NamaKantor = row["NamaKantor"].text(),
            .BidUsaha = row["BidUsaha"].text(),
            .Jabatan = row["Jabatan"].text(),
            .NamaSekolah = row["NamaSekolah"].text(),
            .Kajian = row["Kajian"].text(),
            .PendAkhir = row["PendAkhir"].text(),
            .Angkatan = row["Angkatan"].text(),
            .TglKeluar = row["TglKeluar"].date(),
            .address = Address::of(row)};
}

} // namespace

QString classificationName(AlumniBy by)
{
    return classifications.at(by).name;
}

AlumniList readAlumniList(Database& db, AlumniBy by, const QString& value)
{
    // The left join keeps alumni who have no address row; their address columns come back null. A
    // column name cannot be bound as a parameter, so it is filled in, while the value is bound:
    // Work gives "WHERE career.Bekerja = ?".
    const QString query = QString("SELECT career.*, Alamat, Kelurahan, Kecamatan, Kota, KodePos "
                                  "FROM datausaipendsiswa career LEFT JOIN datarumahalumni USING (NIS) "
                                  "WHERE career.%1 = ? ORDER BY career.rowid")
                              .arg(classifications.at(by).column);
    AlumniList list{by, value};
    for (const Record& row : db.select(query, {value}))
        list.alumni.push_back(alumnus(row));
    return list;
}

} // namespace sorandi::registers
