/*
 * Defines the tables for the curriculum, the planned tests, their items, staged answers and the
 * scores. assessmentTables gathers them, adding one score table for each school class, all built
 * from the same definition. Columns that repeat for each indicator come from perIndicator, so
 * maxIndicators sets how many of them a table has.
 */
#include "schema/definitions.h"

#include "domain/columns.h"
#include "domain/tables.h"

namespace sorandi::schema {
namespace {

// Gives the full number of columns however few indicators a test uses. The names come from
// numberedColumns, as they do in the code that reads the scores, so both sides agree.
QStringList perIndicator(const QString& stem)
{
    return numberedColumns(stem, maxIndicators);
}

// Where a column helper has a second argument, it is the default for the columns named in that
// call, as the 0 for Norut.
Tables curriculumTables()
{
    return {
        {.name = "SKBM",
         .columns = {text({"NamaMP", "Ekstensi", "Kelas", "Semester"}), whole({"NoSK"}), text({"UraianSK"}),
                     whole({"NoKD"}), text({"UraianKD", "RuangLingkup", "Topik", "Indikator"}),
                     real({"Kompleksitas", "Peraga", "Laboratorium", "Pustaka", "KompetensiGuru", "Intake",
                           "TargetSKBM"}),
                     whole({"Norut"}, 0)},
         .indexes = {{"NamaMP", "Kelas"}, {"UraianKD"}}},
        {.name = "KompetensiDasar",
         .columns = {text({"NamaMP", "Ekstensi", "Kelas", "Semester"}), whole({"NOURUT", "NoKD"}), text({"KD"})},
         .indexes = {{"KD"}}},
        {.name = "SikapMinat", .columns = {whole({"NoKD"}), text({"KD"})}},
    };
}

// One row for each test, with KodeTes as the key. The test date is text with the day first, so
// sorting it does not give date order: "01/02/2024" comes before "31/01/2024". Kompetensi, the
// target for the whole test, is appended to the SKBM columns and shares their default of 0.
Table testHeaders()
{
    return {
        .name = "tesehb",
        .columns =
            {
                text({"KodeTes", "KodeMP", "NIP", "NamaGuru", "NamaMP", "Ekstensi", "Kelas", "Semester"}),
                text({"TanggalTest"}), // "dd/mm/yyyy"
                text({"Tipe", "JenisTagihan", "BentukTes", "Aspek"}),
                whole({"NoSK", "NoKD"}, 0),
                text({"SK", "KD", "RL", "Topik"}),
                whole({"JumlahInd", "JumlahSoal"}),
                text(perIndicator("Ind") + perIndicator("Persoalan") + perIndicator("PL")),
                real(perIndicator("SKBM") << "Kompetensi", 0),
                text({"Sumber", "Waktu", "TND"}),
                whole({"Bobot"}, 1),
                // Earlier editions keep the indicators and their standards in these.
                text(perIndicator("Komp")),
                real(perIndicator("Kompetensi")),
            },
        .key = {"KodeTes"},
        .indexes = {{"KodeMP"}, {"NamaMP", "Kelas"}, {"NoKD"}},
    };
}

// The key allows an item number once within a test. NoInd is stored as text, although the report
// compares it as a number when it lists the items of an indicator.
Table testItems()
{
    return {
        .name = "datates",
        .columns = {text({"KodeTes", "KodeMP", "NamaMP", "TanggalTest", "Kelas", "Semester"}), whole({"NoSoal"}),
                    text({"NoInd"}), text({"KunciTes"}, "-"), whole({"SkorMax"}), whole({"BobotSoal"}, 1)},
        .key = {"KodeTes", "NoSoal"},
        .indexes = {{"KodeMP"}},
    };
}

// No key is set, so the table itself does not stop the same test and NoUjian from appearing twice.
Table stagedAnswers()
{
    return {
        .name = "TabelScan",
        .columns = {text({"KodeTes", "NoUjian", "Jawaban"}), real(perIndicator("Nilai")),
                    real(perIndicator("Komp") << "Komp", 0)},
        .indexes = {{"KodeTes"}},
    };
}

} // namespace

// The key allows one row for each student in a test. A conclusion starts as "-", the same text
// that is stored when a score cannot be judged. Judging writes as many numbered conclusions as the
// test has indicators, and the remaining columns are left as they were. The index on KodeTes and
// NoPeserta suits the reading of one test's scores in order of exam number.
Table scoreTableDefinition(const QString& name)
{
    return {
        .name = name,
        .columns =
            {
                text({"KodeMP", "KodeTes", "NoPeserta", "NIS", "Nama", "Kelas", "Pararel"}),
                text({"NamaMP", "Ekstensi", "Semester", "TipeTes", "Aspek", "SK", "KD", "RL", "Topik"}),
                date({"Tanggal"}),
                text({"Tagihan", "TND"}),
                real(perIndicator("NilaiKomp") << "NilaiKomp", 0),
                text(perIndicator("Kesimpulan") << "Kesimpulan", "-"),
                whole({"Jumrem"}, 0),
            },
        .key = {"KodeMP", "KodeTes", "NoPeserta"},
        // The engine picks the index that matches most columns, so those for one student repeat the one for a group.
        .indexes = {{"KodeTes", "NoPeserta"},
                    {"NamaMP", "Pararel"},
                    {"NIS", "NamaMP", "Pararel"},
                    {"NoPeserta", "NamaMP", "Pararel"}},
    };
}

Tables assessmentTables()
{
    Tables tables = curriculumTables() + Tables{testHeaders(), testItems(), stagedAnswers()};
    // A class added to schoolClasses() gets its score table here without further changes.
    for (const SchoolClass& schoolClass : schoolClasses())
        tables << scoreTableDefinition(scoreTable(schoolClass));
    return tables;
}

} // namespace sorandi::schema
