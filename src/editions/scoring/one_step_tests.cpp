/*
 * Stores, finds and removes one-step tests, and describes their three kinds as constant sets of
 * texts, lists and rules. A typed subject leads through the lookups to its stored name, its
 * teachers and the duty that gives KodeMP and NIP. A save first checks the entry without the
 * database, then in one transaction looks up the code, writes the header to tesehb, rebuilds the
 * item rows in datates and, for an edit, updates the score tables. KodeTes alone ties these rows
 * together, so save and removal both take their score tables from everyScoreTable.
 */
#include "editions/scoring/one_step_tests.h"

#include "domain/dates.h"
#include "domain/numbers.h"
#include "domain/older_tables.h"
#include "domain/older_types.h"
#include "domain/subjects.h"
#include "domain/tables.h"
#include "platform/failure.h"

namespace sorandi::editions {
namespace {

// OneStepKind points to this function instead of holding a list, so the list is built anew at each
// call.
QStringList cognitiveKinds()
{
    return {"Tugas Individu",   "Tugas Kelompok",   "Ulangan Harian",
            "Ulangan Semester", "Ulangan Kenaikan", "Ujian Akhir"};
}

QStringList cognitiveForms()
{
    return {"Tes Pilihan Ganda", "Tes Uraian", "Tes Essay", "Tes Lisan"};
}

QStringList attitudeKinds()
{
    return {"Responsi"};
}

QStringList attitudeForms()
{
    return {"Tes Pengamatan", "Tes Sikap"};
}

QStringList practiceKinds()
{
    return {"Tugas Individu", "Tugas Kelompok", "Praktikum"};
}

QStringList practiceForms()
{
    return {"Tes Pengamatan"};
}

/// The skills subject and the foreign language share their teachers.
QStringList sharedSubjects(const QString& namaMP)
{
    // teachersOf takes the first and last entry of the result, so the list must never be empty.
    // With a single name both are the same entry.
    if (namaMP == "Bahasa Asing" || namaMP == "Keterampilan")
        return {"Keterampilan", "Bahasa Asing"};
    return {namaMP};
}

/// The number of items as typed, which may be far beyond any whole number of the machine.
double typedItems(const OneStepTest& test)
{
    // Stays a double so that the limit can be compared before any cast; converting a double beyond
    // the range of int is undefined in C++.
    return leadingNumber(test.JumlahSoal);
}

/// Only for a number that the save has let through.
int itemCount(const OneStepTest& test)
{
    // The cast drops a fraction. It is defined here because checkOneStepTest has already refused
    // everything above maxOneStepItems.
    return static_cast<int>(typedItems(test));
}

// Must run inside the save's transaction, since it deletes the old rows before it writes the new
// ones. KodeMP comes as a parameter because an edit keeps the stored duty, which may differ from
// test.KodeMP.
void writeItems(Database& db, const OneStepTest& test, const QString& KodeMP)
{
    // Deleting first lets an edit shrink a test: going from 40 items to 25 leaves rows 1 to 25 and
    // no leftovers. For a new test it clears rows that may remain under the same code.
    db.execute("DELETE FROM datates WHERE KodeTes = ?", {test.KodeTes.trimmed()});
    for (int NoSoal = 1; NoSoal <= itemCount(test); ++NoSoal)
        db.insert("datates", {{"KodeTes", test.KodeTes.trimmed()},
                              {"KodeMP", KodeMP},
                              {"NamaMP", test.namaMP.trimmed()},
                              {"TanggalTest", numericDate(test.date)},
                              {"NoSoal", NoSoal},
                              {"Kelas", test.kelas},
                              {"Semester", test.Semester},
                              {"KunciTes", "-"},
                              {"NoInd", "1"},
                              {"BobotSoal", 1}});
}

} // namespace

// A const at namespace scope has internal linkage by default; the extern declarations in the
// included header make these texts and the kinds below visible to other sources.
const char* const transferFileMissing =
    "File Transfer untuk mentransfer skor tagihan dengan Kode Tes dimaksud tidak ditemukan. Check kembali data Anda!";
const char* const scanFileMissing =
    "File Scan untuk mentransfer skor tagihan dengan Kode Tes dimaksud tidak ditemukan. Check kembali data Anda!";

// The one kind limited to the junior classes. Its TND goes unchanged into the header row, and
// hasStandard makes the SKBM a required field whenever the test has an indicator.
const OneStepKind cognitiveSetUp = {
    .type = TestType::Concept,
    .window = "frmAmbilKog",
    .caption = "Set-Up Tes/Tagihan Kognitif",
    .frameCaption = "Set-up Data Tes bertipe Kognitif (Pemahaman dan Penguasaan Konsep)",
    .seniorClasses = false,
    .kinds = cognitiveKinds,
    .forms = cognitiveForms,
    .hasStandard = true,
    .TND = "NA",
    .savedMessage = "Siapkan file TRANSFER NILAI KOGNITIF.XLS yang berisi nilai-nilai tagihan Mata Pelajaran ini. Jika "
                    "data nilai Anda sudah siap lakukan Transfer Nilai untuk memproses nilai lebih lanjut.",
    .notFoundMessage = "Tes berkode tsb. tidak ditemukan atau tidak tercatat sebagai tes bertipe Tes Kognitif !",
    .sheetName = "KOGNITIF",
    .importError = transferFileMissing,
    .endMessage = "Proses Transfer Nilai Tagihan Kognitif Selesai.",
};

// With hasStandard false, checkOneStepTest does not ask for an SKBM and saveOneStepTest stores 0
// as the standard, whatever the entry holds.
const OneStepKind attitudeSetUp = {
    .type = TestType::Attitude,
    .window = "frmAmbilAfe",
    .caption = "Set-Up Tes/Tagihan Afektif",
    .frameCaption = "Set-up Data Tes bertipe Afektif (Sikap dan Minat)",
    .seniorClasses = true,
    .kinds = attitudeKinds,
    .forms = attitudeForms,
    .hasStandard = false,
    .TND = "AF",
    .savedMessage = "Data Tes sudah tersimpan. Siapkan file TRANSFER NILAI AFEKTIF.XLS yang berisi nilai-nilai "
                    "tagihan Mata Pelajaran ini. Jika data nilai Anda sudah siap lakukan Transfer Nilai untuk "
                    "memproses nilai lebih lanjut.",
    .notFoundMessage = "Tes berkode tsb. tidak ditemukan atau tidak tercatat sebagai tes bertipe Tes Afektif !",
    .sheetName = "AFEKTIF",
    .importError = scanFileMissing,
    .endMessage = "Proses Transfer Nilai Tagihan Afektif Selesai.",
};

// Combines the wider class list of the attitude kind with the typed standard of the cognitive one,
// and shares the cognitive import error.
const OneStepKind practiceSetUp = {
    .type = TestType::Practice,
    .window = "frmAmbilPsiko",
    .caption = "Set-Up Data Tes/Tagihan Psikomotorik",
    .frameCaption = "Set-up Data Tagihan/Tes bertipe Psikomotorik (Praktek)",
    .seniorClasses = true,
    .kinds = practiceKinds,
    .forms = practiceForms,
    .hasStandard = true,
    .TND = "NA",
    .savedMessage = "Siapkan file TRANSFER NILAI PSIKOMOTORIK.XLS yang berisi nilai-nilai tagihan Mata Pelajaran "
                    "ini. Jika data nilai Anda sudah siap lakukan Transfer Nilai untuk memproses nilai lebih lanjut.",
    .notFoundMessage = "Tes berkode tsb. tidak ditemukan atau tidak tercatat sebagai tes bertipe Tes Psikomotorik !",
    .sheetName = "PSIKOMOTORIK",
    .importError = transferFileMissing,
    .endMessage = "Proses Transfer Nilai Tagihan Psikomotorik Selesai.",
};

QString typeCode(const OneStepKind& kind)
{
    return olderTypeCode(kind.type);
}

// The explicit order matters because the form browses the first or the last of these codes, and
// SQL promises no order without it.
QStringList oneStepTestCodes(Database& db, TestType type)
{
    return db.texts("SELECT KodeTes FROM tesehb WHERE Tipe = ? ORDER BY rowid", {olderTypeCode(type)});
}

// Does not filter by Tipe, so a caller that wants one kind of test must compare the type in the
// record itself.
std::optional<Record> readOneStepTest(Database& db, const QString& KodeTes)
{
    return db.first("SELECT * FROM tesehb WHERE KodeTes = ?", {KodeTes});
}

std::optional<Record> findAnyTest(Database& db, const QString& KodeTes)
{
    return readOneStepTest(db, KodeTes);
}

std::optional<SubjectChoice> chooseSubject(Database& db, const QString& NamaMapel)
{
    const auto subject = findSubject(db, NamaMapel);
    if (!subject)
        return std::nullopt;
    // Skills rows whose Keterangan begins with "Bahasa" are stored as the foreign language, under
    // that subject's number. The test is case-sensitive, and other skills rows fall through to
    // their catalogue name.
    if (subject->NoMP == SubjectNumber::Skills && subject->Keterangan.startsWith("Bahasa"))
        return SubjectChoice{"Bahasa Asing", SubjectNumber::ForeignLanguage};
    // The catalogue's own name, however it was typed: the rules that follow compare names exactly.
    return SubjectChoice{subject->NamaMapel, subject->NoMP};
}

QStringList olderAspectsOf(Database& db, const QString& namaMP)
{
    // Compares only as many leading letters as the name has, so "Bahasa" also finds "Bahasa
    // Asing". Unlike LIKE, this takes a % or _ in the name literally. An empty name matches every
    // row that has a subject. The name is bound twice, once for its length and once for the
    // comparison.
    return db.texts("SELECT Aspek FROM Kompetensi WHERE substr(MP, 1, length(?)) = ? COLLATE NOCASE ORDER BY rowid",
                    {namaMP, namaMP});
}

QStringList typedAspectRows(Database& db, TestType type, const QString& namaMP, const QString& Aspek, const QString& KD)
{
    // The attitude type looks at KD and ignores Aspek; the other types do the reverse. Both
    // queries match exactly, so namaMP should be the name that chooseSubject returned. An empty
    // result means that the typed text is not stored for this subject.
    if (type == TestType::Attitude)
        return db.texts("SELECT KD FROM KompetensiDasar WHERE NamaMP = ? AND KD = ? ORDER BY rowid", {namaMP, KD});
    return db.texts("SELECT Aspek FROM Kompetensi WHERE MP = ? AND Aspek = ? ORDER BY rowid", {namaMP, Aspek});
}

// The query always has two subject places. "Keterampilan" fills them with both shared names, while
// an unshared subject fills them with its own name twice, which changes nothing.
QStringList teachersOf(Database& db, const QString& namaMP, const QString& kelas, const QString& Semester)
{
    const QStringList subjects = sharedSubjects(namaMP);
    return db.texts("SELECT NamaGuru FROM matapel WHERE (NamaMP = ? OR NamaMP = ?) AND Kelas = ? AND Semester = ? "
                    "ORDER BY rowid",
                    {subjects.first(), subjects.last(), kelas, Semester});
}

// Matches the subject exactly, without the sharing of teachersOf: a teacher offered for "Bahasa
// Asing" through a "Keterampilan" row is found here only under "Keterampilan". With several
// matching rows the lowest rowid decides.
std::optional<DutyFound> findOlderDuty(Database& db, const QString& NamaGuru, const QString& namaMP,
                                       const QString& kelas, const QString& Semester)
{
    const auto row = db.first("SELECT KodeMP, NIP FROM matapel WHERE NamaGuru = ? AND NamaMP = ? AND Kelas = ? AND "
                              "Semester = ? ORDER BY rowid",
                              {NamaGuru, namaMP, kelas, Semester});
    if (!row)
        return std::nullopt;
    return DutyFound{(*row)["KodeMP"].text(), (*row)["NIP"].text()};
}

// NIP and Aspek are not among the required fields, so they may be empty. Emptiness is tested
// before the item limit, so an entry that fails both reports EmptyField.
std::optional<OneStepRefusal> checkOneStepTest(const OneStepKind& kind, const OneStepTest& test)
{
    QStringList required = {test.KodeTes,  test.KodeMP,       test.NamaGuru,  test.namaMP,    test.kelas,
                            test.Semester, test.JenisTagihan, test.BentukTes, test.JumlahSoal};
    if (test.withIndicator)
        required << test.indicator;
    if (test.withIndicator && kind.hasStandard)
        required << test.SKBM;
    if (std::ranges::any_of(required, &QString::isEmpty))
        return OneStepRefusal::EmptyField;
    // 100 items pass and 101 are refused. This bound also caps the inserts in writeItems.
    if (typedItems(test) > maxOneStepItems)
        return OneStepRefusal::TooManyItems;
    return std::nullopt;
}

std::optional<OneStepRefusal> saveOneStepTest(Database& db, const OneStepKind& kind, const OneStepTest& test,
                                              bool statusubah)
{
    // Runs before the transaction opens, and guarantees that writeItems later casts a number
    // within range.
    if (const auto refusal = checkOneStepTest(kind, test))
        return refusal;
    return db.transaction([&]() -> std::optional<OneStepRefusal> {
        const QString KodeTes = test.KodeTes.trimmed();
        // The lookup covers every type, so a code used by a practice test is also taken for a
        // cognitive one. It runs inside the transaction, together with the writes that depend on
        // it.
        const auto stored = readOneStepTest(db, KodeTes);
        if (!statusubah && stored)
            return OneStepRefusal::CodeTaken;
        // The edited test was removed in the meantime. Throwing here leaves the transaction before
        // anything is written.
        if (statusubah && !stored)
            throw RowGone();
        // An edit stays under the duty whose password let it through.
        const QString KodeMP = statusubah ? (*stored)["KodeMP"].text() : test.KodeMP.trimmed();
        // An SKBM of "75" on a cognitive test gives 75, which goes into both Kompetensi1 and
        // Kompetensi; an attitude test gives 0.
        const double standard = kind.hasStandard && test.withIndicator ? leadingNumber(test.SKBM) : 0;
        Assignments header = {
            {"KodeTes", KodeTes},
            {"KodeMP", KodeMP},
            {"NIP", test.NIP.trimmed()},
            {"NamaGuru", test.NamaGuru.trimmed()},
            {"NamaMP", test.namaMP.trimmed()},
            {"Kelas", test.kelas.trimmed()},
            {"Semester", test.Semester.trimmed()},
            {"JenisTagihan", test.JenisTagihan.trimmed()},
            {"Tipe", typeCode(kind)},
            {"BentukTes", test.BentukTes.trimmed()},
            {"JumlahSoal", leadingNumber(test.JumlahSoal)},
            {"JumlahInd", 1},
            {"TanggalTest", numericDate(test.date)},
            {"Aspek", test.Aspek.trimmed()},
            {"TND", kind.TND},
            {"Komp2", " "},
            {"Komp3", " "},
            {"Komp4", " "},
            {"Komp5", " "},
            {"Kompetensi2", 0},
            {"Kompetensi3", 0},
            {"Kompetensi4", 0},
            {"Kompetensi5", 0},
        };
        // Without an indicator box, an edit must not wipe the indicator and standard stored with the test.
        if (test.withIndicator || !statusubah)
            header.insert(header.end(), {{"Komp1", test.withIndicator ? test.indicator.trimmed() : QString(" ")},
                                         {"Kompetensi1", standard},
                                         {"Kompetensi", standard}});
        // Without a topic the column is left out of the statement, so an edit from a set-up window
        // keeps the stored KD.
        if (test.KD)
            header.push_back({"KD", *test.KD});
        if (statusubah)
            db.update("tesehb", header, "KodeTes = ?", {KodeTes});
        else
            db.insert("tesehb", header);
        writeItems(db, test, KodeMP);
        // Goes through all score tables instead of working out the one for the test's class;
        // tables without rows for this code are simply unaffected.
        if (statusubah)
            for (const QString& table : everyScoreTable())
                db.update(table, {{"Aspek", test.Aspek}, {"Tanggal", test.date}}, "KodeTes = ?", {KodeTes});
        return std::nullopt;
    });
}

void removeOneStepTest(Database& db, const QString& KodeTes)
{
    // One transaction keeps a failure midway from leaving items or scores without their header.
    // The code is matched as given, without the trimming of the save, so pass it as stored.
    db.transaction([&] {
        const QStringList tables = everyScoreTable() << "datates"
                                                     << "tesehb";
        // SQL cannot bind a table name as a parameter, so it is joined into the text; the names
        // come from everyScoreTable and the two literals, not from input.
        for (const QString& table : tables)
            db.execute("DELETE FROM " + table + " WHERE KodeTes = ?", {KodeTes});
    });
}

// A new score table must appear here, or edits and removals will miss its rows.
QStringList everyScoreTable()
{
    QStringList tables;
    for (const SchoolClass& schoolClass : schoolClasses())
        tables << scoreTable(schoolClass);
    return tables + olderProgrammeScoreTables();
}

} // namespace sorandi::editions
