#include "schema/definitions.h"

#include "domain/columns.h"
#include "domain/streaming.h"
#include "domain/tables.h"

namespace sorandi::schema {
namespace {

/// A target for each class and semester.
Columns targets(QString (*column)(const SchoolClass&, Semester))
{
    QStringList names;
    for (const SchoolClass& schoolClass : schoolClasses())
        for (const Semester semester : bothSemesters)
            names << column(schoolClass, semester);
    return real(names, 0);
}

Tables identityTables()
{
    return {
        {.name = "kop",
         .columns = {text({"Namsek", "Alamat", "Kota", "Kecamatan", "Kelurahan", "KodePos", "Telpon", "NamaKasek",
                           "NipKasek", "NamaWas", "NipWas", "NDS", "Provinsi"}),
                     real({"PIN"}, 0)}},
        {.name = "Kota",
         .columns = {text({"Kota", "Kec", "Kel", "zip", "Provinsi", "Wil"})},
         .indexes = {{"Kota", "Kec"}, {"Kec", "Kel"}, {"Kel"}}},
        {.name = "Profesi", .columns = {text({"JenisProfesi"})}},
        {.name = "Penghasilan", .columns = {text({"BesarPenghasilan"})}},
        attendanceRuleTable(),
    };
}

Tables subjectTables()
{
    Tables tables = {
        {.name = "MataAjaran",
         .columns = {text({"NamaMapel"}), whole({"NoMP"}),
                     text({"Ekstensi", "Keterangan", "Karakteristik", "TND", "Kelas10", "JurusanIPA", "JurusanIPS",
                           "JurusanIPB"},
                          "-"),
                     targets(subjectTargetColumn)}},
        {.name = "Aspek",
         .columns = {text({"NamaMP", "Ekstensi", "Aspek"}), whole({"NoAspek"}), targets(aspectTargetColumn)},
         .indexes = {{"Ekstensi"}}},
    };
    // In these NoMP is not a subject's number: it holds the StreamingMode, which tells which target counts.
    for (const Programme programme : allProgrammes)
        tables.push_back(
            {.name = streamingTable(programme),
             .columns = {text({"NamaMapel"}), whole({"NoMP"}), real({"TargetSKBM", "TargetSeleksi", "Target"}, 0)}});
    return tables;
}

Tables staffTables()
{
    const Columns duty = text({"KodeMP", "NIP", "NamaGuru", "NamaMP", "Kelas", "Ekstensi", "Konsep"});
    return {
        {.name = "dataguru",
         .columns = {text({"NIP", "NamaGuru"}), date({"TglLahir"}),
                     text({"TmpLahir", "Pendidikan", "Kajian", "BahanAjar", "SK"}), date({"TMT"}),
                     text({"Gol", "Kepegawaian", "Alamat", "Kota", "Kecamatan", "Kelurahan", "KodePos", "Telpon"})},
         .key = {"NIP"},
         .indexes = {{"NamaGuru"}}},
        {.name = "matapel", .columns = {duty}, .key = {"KodeMP"}, .indexes = {{"NamaMP", "Kelas"}, {"NIP"}}},
        {.name = "Agama", .columns = {duty, text({"namaAgm", "TA"})}, .indexes = {{"KodeMP"}}},
        {.name = "Keterampilan", .columns = {duty, text({"namaKet", "TA"})}, .indexes = {{"KodeMP"}}},
        {.name = "EksKul",
         .columns = {duty, text({"NamaEksKul"}), whole({"TND"}), text({"TA"}), real({"SKBM"}, 0)},
         .indexes = {{"KodeMP"}, {"NamaMP", "Kelas"}}},
        {.name = "mataBK", .columns = {text({"KodeBK", "NIP", "NamaGuru", "NamaMP", "Kelas"})}, .key = {"KodeBK"}},
        {.name = "matapelpwd", .columns = {text({"KodeMP", "Password"})}, .indexes = {{"KodeMP"}}},
        {.name = "mataBKpwd", .columns = {text({"KodeBK", "Password"})}, .indexes = {{"KodeBK"}}},
        {.name = "tblAdmin", .columns = {text({"NIP", "Pwd"})}},
    };
}

} // namespace

Table attendanceRuleTable()
{
    return {.name = "AturanAbsen", .columns = {whole({"MAX", "HAREF"})}};
}

Tables schoolTables()
{
    return identityTables() + subjectTables() + staffTables();
}

} // namespace sorandi::schema
