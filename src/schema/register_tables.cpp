/*
 * Lays down the columns, keys and indexes for students, parents, alumni and conduct, as data that
 * is applied to a database elsewhere. Column lists that two tables share are built once and
 * extended by each, so students and alumni keep the same personal and schooling columns. The
 * registers of persons have one row for each key value; the conduct tables have no key and can
 * take many rows for a student.
 */
#include "schema/definitions.h"

#include "domain/columns.h"
#include "domain/tables.h"

namespace sorandi::schema {
namespace {

/// What a student takes along to the alumni register.
QList<Columns> personalData()
{
    // Each call of text() or date() makes a block with one type and one default, so NoPeserta
    // stands apart for its "-". A column added here reaches both dataprisiswa and dataprialumni.
    return {text({"NIS", "Namalengkap", "Namapanggilan", "kelamin", "Tmplahir"}), date({"Tgllahir"}),
            text({"Agama", "WN", "Anakke", "jumkandung", "jumtiri", "jumangkat", "yatim", "bahasa", "Status"}),
            text({"IDOrtu", "Ayah", "Ibu", "Wali"}), text({"NoPeserta"}, "-")};
}

QList<Columns> schooling()
{
    // The last block gives "Rapor1" to "Rapor3". Both datapendsiswa and datapendalumni begin with
    // these columns.
    return {text({"NIS", "Namalengkap", "Lulusandari", "NoSTTB", "TahunSTTB", "LamaBelajar", "Pindahan", "Alasan",
                  "Dikelas"}),
            date({"TglDiterima"}), text(numberedColumns("Rapor", 3))};
}

// The five tables divide the data of one student. NIS is the key of each, so it joins them and
// allows a student one row in each.
Tables studentRegister()
{
    // One scholarship lies across four columns of the same number, such as TahunBeasiswa2,
    // darikelas2, kekelas2 and BeaSiswaDari2, so the four lists must share this count.
    const int scholarships = 3;
    return {
        {.name = "dataprisiswa",
         .columns = personalData() + QList{text({"Kelas", "Pararel"}), whole({"NoAbsen", "NoUrut"}, 0),
                                           text({"TND"}, "-"), date({"TglCetakSampul"})},
         .key = {"NIS"},
         .indexes = {{"Kelas", "Pararel"},
                     {"NoPeserta", "Kelas", "Pararel"},
                     {"Namalengkap"},
                     {"IDOrtu"},
                     {"Ayah"},
                     {"Ibu"},
                     {"Wali"}}},
        {.name = "datarumahsiswa",
         .columns = {text({"NIS", "Namalengkap", "Alamat"}), text({"Kota", "Kecamatan", "Kelurahan", "KodePos"}, "-"),
                     text({"Telpon", "Tinggal"}), real({"Jarak"}), text({"Transportasi", "Tnd"})},
         .key = {"NIS"}},
        {.name = "datapendsiswa",
         .columns = schooling() +
                    QList{text({"AlamatLulusandari", "GolDarah", "Penyakit", "Cacat", "Tinggi", "Berat", "Tnd"})},
         .key = {"NIS"}},
        {.name = "dataperkembangansiswa",
         .columns = {text({"NIS", "Namalengkap"}), text(numberedColumns("TahunBeasiswa", scholarships)),
                     text(numberedColumns("darikelas", scholarships)), text(numberedColumns("kekelas", scholarships)),
                     text(numberedColumns("BeaSiswaDari", scholarships)), text({"Alasan", "Tnd"})},
         .key = {"NIS"}},
        {.name = "datahobisiswa",
         .columns = {text({"NIS", "Namalengkap", "OlahRaga", "KetOlahraga", "Kesenian", "KetKesenian", "Organisasi",
                           "KetOrganisasi", "Prestasi", "Tnd"})},
         .key = {"NIS"}},
    };
}

Tables parentRegister()
{
    // Common to both tables, which differ only in their last column and their index. The
    // definitions declare no foreign key, so KTPAyah is an indexed value that the database does
    // not check.
    const QList<Columns> person = {
        text({"KTP", "Nama", "TmpLahir"}),
        date({"TglLahir"}),
        text({"Agama", "WN", "Alamat", "Kota", "Kecamatan", "Kelurahan", "KodePos", "Telpon", "Pendidikan", "Pekerjaan",
              "Jabatan", "Penghasilan", "Hidup"}),
        date({"TglMati"}),
        whole({"Ampu"}, 0),
    };
    return {
        {.name = "dataortu", .columns = person + QList{text({"TND"})}, .key = {"KTP"}, .indexes = {{"Nama"}}},
        {.name = "dataibu", .columns = person + QList{text({"KTPAyah"})}, .key = {"KTP"}, .indexes = {{"KTPAyah"}}},
    };
}

// The address columns stand in another order than in datarumahsiswa, Kelurahan before Kota, and
// some are absent, so rows must be carried over by column name and not by position.
Tables alumniRegister()
{
    return {
        {.name = "dataprialumni",
         .columns = personalData(),
         .key = {"NIS"},
         .indexes = {{"IDOrtu"}, {"Ayah"}, {"Ibu"}, {"Wali"}}},
        {.name = "datarumahalumni",
         .columns = {text({"NIS", "Alamat", "Kelurahan", "Kecamatan", "Kota", "KodePos", "Telpon", "Tinggal"})},
         .key = {"NIS"}},
        {.name = "datapendalumni",
         .columns = schooling() + QList{text({"Angkatan"})},
         .key = {"NIS"},
         .indexes = {{"Angkatan"}}},
        {.name = "datausaipendsiswa",
         .columns = {text({"NIS", "Namalengkap", "Namapanggilan", "Angkatan", "Alasan"}), date({"TglKeluar"}),
                     text({"Telpon", "NoSTTB", "TahunSTTB", "Melanjutkan", "NamaSekolah", "Kajian", "PendAkhir",
                           "Bekerja", "NamaKantor", "BidUsaha", "Jabatan"})},
         .key = {"NIS"},
         .indexes = {{"Angkatan"}}},
    };
}

Tables conductRecords()
{
    // Behaviour notes of both semesters share one table and are told apart by Semester; attendance
    // has a table for each semester and no such column.
    Tables tables = {
        {.name = "dataperilakusiswa",
         .columns = {text({"NIS", "Kelas", "Pararel", "Semester"}), date({"Tanggal"}),
                     text({"Perilaku", "Komentar", "TA"})},
         .indexes = {{"NIS"}}},
    };
    for (const Semester semester : bothSemesters)
        tables.push_back({.name = attendanceTable(semester),
                          .columns = {text({"NIS", "NoPeserta", "Kelas", "Pararel"}), date({"Tanggal"}),
                                      text({"Absen", "Keterangan", "TA"})},
                          .indexes = {{"NIS"}}});
    return tables;
}

} // namespace

// allTables() takes these before the edition tables, so the types and defaults given here prevail
// over theirs.
Tables registerTables()
{
    return studentRegister() + parentRegister() + alumniRegister() + conductRecords();
}

} // namespace sorandi::schema
