/*
 * Writes the rows that a new school database starts with, after createSchoolDatabase() has created
 * the tables and before it stamps the file. The catalogue and the subject slots give the subject
 * rows. The aspects are then derived from the subjects as read through the database, so the
 * subjects must go in first. completeSchoolDatabase() adds tables and columns to an older file,
 * but none of these rows.
 */
#include "schema/definitions.h"

#include "domain/streaming.h"
#include "domain/tables.h"

namespace sorandi::schema {
namespace {

// The catalogue fills these fields by position. The last four have the same type, so two swapped
// values would still compile and would move a subject's marks to another row of a card.
struct CatalogueRow {
    // Finds the subject slot, which supplies the name and tag, so it must belong to the same
    // subject as Ekstensi.
    int NoMP;
    const char* Ekstensi;
    const char* Karakteristik;
    // The subject's row on each report card. The card places its marks by these numbers, so they cannot be changed.
    const char* Kelas10;
    // A "-" stands for a card without the subject: FIS has "07" in Kelas10 and JurusanIPA and "-"
    // in the other two. The numbers of a card have no gap or repeat, 01 to 18 for Kelas10 and 01
    // to 15 for the others, but they do not follow NoMP: SEJ, number 16, is in row 10 or 07.
    const char* JurusanIPA;
    const char* JurusanIPS;
    const char* JurusanIPB;
};

// clang-format off
constexpr CatalogueRow catalogue[] = {
    { 1, "AGM", "2", "01", "01", "01", "01"},
    { 2, "WNA", "1", "02", "02", "02", "02"},
    { 3, "IND", "2", "03", "03", "03", "03"},
    { 4, "BAR", "2", "04", "04", "04", "04"}, // "ARB" is Arabic as a variant of the skills subject
    { 5, "ENG", "2", "05", "05", "05", "05"},
    { 6, "MAT", "1", "06", "06", "06", "06"},
    { 7, "FIS", "2", "07", "07", "-",  "-"},
    { 8, "KIM", "2", "08", "08", "-",  "-"},
    { 9, "BIO", "2", "09", "09", "-",  "-"},
    {10, "GEO", "1", "11", "-",  "08", "-"},
    {11, "EKO", "1", "12", "-",  "09", "-"},
    {12, "SOS", "1", "13", "-",  "10", "-"},
    {13, "ASG", "2", "-",  "-",  "-",  "07"},
    {14, "SAS", "1", "-",  "-",  "-",  "08"},
    {15, "ANT", "1", "-",  "-",  "-",  "09"},
    {16, "SEJ", "1", "10", "10", "07", "10"},
    {17, "SEN", "0", "14", "11", "11", "11"},
    {18, "JAS", "0", "15", "12", "12", "12"},
    {19, "TIK", "2", "16", "13", "13", "13"},
    {20, "KET", "2", "17", "14", "14", "14"},
    {21, "MLK", "2", "18", "15", "15", "15"},
};
// clang-format on

/// The aspects of a subject's own code, or of one of its variants. The local content and the groups have just one.
QStringList aspectsOfCode(const QString& Ekstensi)
{
    struct SharedAspects {
        QStringList codes;
        QStringList aspects;
    };
    // Built once, at the first call. The order of the aspects within a row counts, as
    // insertAspects() numbers them by position.
    static const SharedAspects table[] = {
        {{"ISL", "KAT", "KRI", "YEH", "HIN", "BUD", "KON", "WNA"}, {"Penguasaan Konsep dan Nilai-nilai", "Penerapan"}},
        {{"IND", "BAR", "ENG", "ASG", "SAS", "ARB", "MAN", "PRC", "JER", "JEP"},
         {"Mendengarkan", "Berbicara", "Membaca", "Menulis"}},
        {{"MAT"}, {"Pemahaman Konsep", "Penalaran dan Komunikasi", "Pemecahan Masalah"}},
        {{"FIS", "KIM", "BIO"}, {"Pemahaman dan Penerapan Konsep", "Kinerja Ilmiah"}},
        {{"GEO", "EKO", "SOS", "ANT", "SEJ"}, {"Penguasaan Konsep", "Penerapan"}},
        {{"SEN1", "SEN2", "SEN3", "SEN4", "KET1", "KET2"}, {"Apresiasi", "Kreasi"}},
        {{"JAS"},
         {"Permainan dan Olahraga", "Aktivitas Pengembangan", "Uji Diri/Senam", "Aktivitas Ritmik",
          "Aktivitas Luar Kelas (Out Door)"}},
        {{"TIK"}, {"Etika Pemanfaatan", "Pengolahan dan Pemanfaatan Informasi", "Tugas Proyek"}},
    };
    // The comparison minds case: "MAT" finds its three aspects, "Mat" would not.
    for (const auto& [codes, aspects] : table)
        if (codes.contains(Ekstensi))
            return aspects;
    // A code without a row above ends here, a mistyped one included, and no error is raised.
    return {"Pemahaman dan Penerapan Konsep"};
}

void insertCatalogue(Database& db)
{
    for (const CatalogueRow& row : catalogue) {
        const SubjectSlot& slot = subjectSlot(row.NoMP);
        db.insert("MataAjaran", {{"NamaMapel", slot.name},
                                 {"NoMP", slot.NoMP},
                                 {"Ekstensi", row.Ekstensi},
                                 {"Karakteristik", row.Karakteristik},
                                 {"TND", slot.tag()},
                                 {"Kelas10", row.Kelas10},
                                 {"JurusanIPA", row.JurusanIPA},
                                 {"JurusanIPS", row.JurusanIPS},
                                 {"JurusanIPB", row.JurusanIPB}});
    }
    // Groups have no catalogue row. Their code comes from the slot, and TND and the four card
    // columns are not set.
    for (const SubjectSlot& slot : subjectSlots())
        if (slot.isGroup())
            db.insert(
                "MataAjaran",
                {{"NamaMapel", slot.name}, {"NoMP", slot.NoMP}, {"Ekstensi", slot.groupCode}, {"Karakteristik", "2"}});
}

void insertAspects(Database& db, const QString& NamaMP, const QString& Ekstensi)
{
    // Numbering starts again at 1 for each code: "MAT" gets 1 to 3, "JAS" 1 to 5.
    int NoAspek = 0;
    for (const QString& aspect : aspectsOfCode(Ekstensi))
        db.insert("Aspek", {{"NamaMP", NamaMP}, {"Ekstensi", Ekstensi}, {"Aspek", aspect}, {"NoAspek", ++NoAspek}});
}

/// A subject with variants is only ever assessed under a variant's code.
void insertAspects(Database& db)
{
    for (const Subject& subject : allSubjects(db)) {
        // Each variant gets a full set of aspects under the subject's name: "ARB" gives four rows,
        // "Mendengarkan" as 1 to "Menulis" as 4.
        const std::span<const Variant> variants = variantsOf(subject.NoMP);
        for (const Variant& variant : variants)
            insertAspects(db, subject.NamaMapel, variant.code);
        if (variants.empty())
            insertAspects(db, subject.NamaMapel, subject.Ekstensi);
    }
}

// NoMP holds a streaming mode in these tables, not a subject number as in MataAjaran; each key
// subject starts with Mastery.
void insertStreamingSubjects(Database& db, Programme programme)
{
    for (const QString& code : keySubjectCodes(programme))
        db.insert(streamingTable(programme),
                  {{"NamaMapel", subjectSlot(code).name}, {"NoMP", static_cast<int>(StreamingMode::Mastery)}});
}

} // namespace

void insertFirstRows(Database& db)
{
    db.insert("kop", {{"Namsek", "-"}});
    db.insert("AturanAbsen", {{"MAX", 0}, {"HAREF", 0}});
    for (const char* income : {"Tingkat Atas", "Menengah ke Atas", "Menengah", "Menengah ke Bawah", "Tingkat Bawah"})
        db.insert("Penghasilan", {{"BesarPenghasilan", income}});
    // The number is taken from findAttitudeLevel() and not from a counter, so the stored NoKD
    // agrees with a look-up of the same level.
    for (const QString& level : attitudeLevels())
        db.insert("SikapMinat", {{"NoKD", findAttitudeLevel(level)}, {"KD", level}});

    insertCatalogue(db);
    insertAspects(db);
    for (const Programme programme : allProgrammes)
        insertStreamingSubjects(db, programme);
}

} // namespace sorandi::schema
