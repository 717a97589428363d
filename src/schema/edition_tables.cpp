/*
 * Describes the tables of the earlier editions as plain data; nothing here opens a database.
 * editionTables() joins the lists of six builders, which compose their columns from shared code
 * lists, using helpers that number the codes or fill in those a ledger leaves out. Many table
 * names come from domain functions, by semester, class and test type. allTables() takes this area
 * last, so for a name already defined, merge() keeps the column types, defaults and any key
 * already there and adds only the columns and indexes that are lacking.
 */
#include "schema/definitions.h"

#include "domain/columns.h"
#include "domain/older_tables.h"
#include "domain/tables.h"

// The tables of the earlier editions, and the columns that they add to live tables. Every value column may hold no
// value: the editions write only some of them, and the older cards print "--" for a mark never posted.

namespace sorandi::schema {
namespace {

// Class numbers start at 1 and both bounds are included: the ledgers run over classes 1 to 7, the
// attitude summaries over 1 to 3 only.
constexpr int seniorClasses = 7;
constexpr int juniorClassCount = 3;

// Column names for ten groups. The ledgers hold them as numbers and the comment tables as text, so
// each caller picks the type.
const QStringList groups = {"Satu", "Dua", "Tiga", "Empat", "Lima", "Enam", "Tujuh", "Delapan", "Sembilan", "Sepuluh"};

/// Every subject code, in the order of the catalogue's columns.
const QStringList allCodes = {"Agm", "Wna", "Ind", "Arb", "Eng", "Mat", "Fis", "Kim", "Bio", "Sej", "Geo",
                              "Eko", "Sos", "Sen", "Jas", "Tik", "Ket", "Mlk", "Asg", "Sas", "Ant"};

// Semester is a column although the semester also picks the table. Nothing here is a key: the
// tables built on these columns are declared without one.
QList<Columns> identity()
{
    return {text({"NIS", "NoPeserta", "Nama", "Kelas", "Pararel", "Semester"})};
}

/// `code` and its numbered columns, "Ind", "Ind1" to "Ind5".
QStringList withNumbered(const QStringList& codes, int count)
{
    QStringList names;
    for (const QString& code : codes)
        names << code << numberedColumns(code, count);
    return names;
}

// Leaves out the bare code, for tables that declare it apart as text. With a count of 2, "Agm"
// gives "Agm1" and "Agm2" here, but "Agm", "Agm1" and "Agm2" from withNumbered().
QStringList numberedOnly(const QStringList& codes, int count)
{
    QStringList names;
    for (const QString& code : codes)
        names << numberedColumns(code, count);
    return names;
}

// Keeps the order of the wanted codes. The comparison minds case, while SQLite ignores it in
// column names, so both lists must spell a code alike. The ledgers append the result to complete
// their list without naming a column twice, which SQLite refuses.
QStringList missingFrom(const QStringList& names, const QStringList& codes)
{
    QStringList missing;
    for (const QString& code : codes)
        if (!names.contains(code))
            missing << code;
    return missing;
}

// The number after a list of codes is how many numbered columns each code gets beside its own:
// "Ind" takes six columns, "Mlk" two. Only "Arb" and "Ant" are then left for missingFrom() to
// append, as single columns.
QList<Columns> conceptLedgerColumns()
{
    QStringList marks = withNumbered({"Agm", "Wna"}, 2) + withNumbered({"Ind"}, 5) + withNumbered({"Eng"}, 4) +
                        withNumbered({"Mat"}, 5) + withNumbered({"Sen"}, 2) + withNumbered({"Jas"}, 5) +
                        withNumbered({"Sej", "Geo", "Eko", "Sos", "Fis", "Kim", "Bio", "Ket"}, 2) +
                        withNumbered({"Tik"}, 3) + withNumbered({"Mlk"}, 1) + withNumbered({"Asg", "Sas"}, 4) +
                        withNumbered({"IPA", "IPS"}, 2) + groups;
    return {real(marks + missingFrom(marks, allCodes))};
}

// Only "Agm" has numbered columns here. Twelve codes are named, so missingFrom() appends the other
// nine of the 21: Arb, Mat, Sej, Geo, Eko, Sos, Mlk, Sas and Ant.
QList<Columns> practiceLedgerColumns()
{
    QStringList marks = withNumbered({"Agm"}, 2) +
                        QStringList{"Wna", "Ind", "Eng", "Sen", "Jas", "Fis", "Kim", "Bio", "Tik", "Ket", "Asg"} + groups;
    return {real(marks + missingFrom(marks, allCodes))};
}

const QStringList attitudeLevelCodes = {"Agm", "Wna", "Ind", "Eng", "Mat", "Sen", "Jas", "Sej",
                                        "Geo", "Eko", "Sos", "Fis", "Kim", "Bio", "Ket"};

// Numbers and letters stand side by side: "Agm1" and on up to maxAspects are real, the bare "Agm"
// is text. "Tik" and "Asg" have the letter alone. "Mlk" has the number "Mlk1" and gets its letter
// through missingFrom().
QList<Columns> attitudeLedgerColumns()
{
    const QStringList letters = attitudeLevelCodes + QStringList{"Tik", "Asg"};
    return {real(numberedOnly(attitudeLevelCodes, maxAspects) + QStringList{"Mlk1"} + groups),
            text(letters + missingFrom(letters, allCodes))};
}

// Makes four ledgers for each semester and class, then the summaries of the junior classes. The
// names must differ even when case is ignored, or allTables() would fold two of the tables into
// one.
Tables perClassLedgers()
{
    Tables tables;
    for (const Semester semester : bothSemesters)
        for (int k = 1; k <= seniorClasses; ++k) {
            tables.push_back({perClassLedger(semester, k, TestType::Concept), identity() + conceptLedgerColumns()});
            tables.push_back({perClassLedger(semester, k, TestType::Practice), identity() + practiceLedgerColumns()});
            tables.push_back({perClassLedger(semester, k, TestType::Attitude), identity() + attitudeLedgerColumns()});
            tables.push_back({.name = perClassSemesterLedger(semester, k),
                              .columns = {text({"NIS", "Kelas", "Pararel", "Semester"}),
                                          real({"Agm", "Wna", "Ind", "Eng", "Mat", "Sen", "Jas", "Sej", "Geo", "Eko",
                                                "Sos", "Fis", "Kim", "Bio", "Tik"})}});
        }
    // The subjects are text in these summaries, not real as in the semester ledger above; only the
    // groups are numbers.
    for (const Semester semester : bothSemesters)
        for (int k = 1; k <= juniorClassCount; ++k)
            tables.push_back({perClassAttitudeSummary(semester, k),
                              identity() << text({"Agm", "Wna", "Ind", "Eng", "Mat", "Sen", "Jas", "Sej", "Geo", "Eko",
                                                  "Sos", "Fis", "Kim", "Bio", "Tik", "Ket", "Mlk", "IPS"})
                                         << real(groups)});
    return tables;
}

// NIS is the key, so a table has room for one row for each student. There is no Semester column:
// the semester only chooses the table.
Tables intermediateLedgers()
{
    // With the arguments this way round missingFrom() subtracts: it returns all codes except
    // "Arb", 20 in number.
    const QStringList codes = missingFrom({"Arb"}, allCodes);
    const QList<Columns> keyColumns = {text({"NIS", "NoPeserta", "Nama", "Kelas", "Pararel"})};
    Tables tables;
    for (const Semester semester : bothSemesters) {
        tables.push_back({.name = intermediateLedger(semester, TestType::Concept),
                          .columns = keyColumns + QList{real(codes + QStringList{"IPA", "IPS", "Mlk1", "Mlk2"} + groups)},
                          .key = {"NIS"}});
        // The practice ledger declares no mark columns, just the five that identify the student.
        tables.push_back(
            {.name = intermediateLedger(semester, TestType::Practice), .columns = keyColumns, .key = {"NIS"}});
        tables.push_back({.name = intermediateLedger(semester, TestType::Attitude),
                          .columns = keyColumns + QList{real(numberedOnly(codes, maxAspects)),
                                                        text(codes + QStringList{"IPA", "IPS"})},
                          .key = {"NIS"}});
    }
    return tables;
}

// "Arb" and "Mlk" are not in the list, so the comment tables have no comment column for them.
const QStringList commentCodes = {"Agm", "Wna", "Ind", "Eng", "Mat", "Sen", "Jas", "Sej", "Geo", "Eko",
                                  "Sos", "Fis", "Kim", "Bio", "Tik", "Ant", "Sas", "Asg", "Ket"};

/// The subjects whose mastered and unmastered KDs the sub-area processing lists; "Eng" keeps both lists in one column.
const QStringList subAreaCodes = {"Agm", "Wna", "Ind", "Mat", "Jas", "Sej", "Geo", "Eko",
                                  "Sos", "Sas", "Asg", "Fis", "Kim", "Bio", "Tik", "Ket"};

// "Agm" becomes "AgmST" when mastered is set and "AgmTT" when it is not. "Ant" has the ST column
// alone, which makes 17 names on one side and 16 on the other.
QStringList subAreaColumns(bool mastered)
{
    QStringList names;
    for (const QString& code : subAreaCodes)
        names << code + (mastered ? "ST" : "TT");
    if (mastered)
        names << "AntST";
    return names;
}

// A comment left out of an insert becomes "-", while the sub-area lists have no default. The two
// functions that name the per-class tables take the class and the semester in opposite order.
Tables commentTables()
{
    Tables tables;
    for (const TestType type : allTestTypes)
        for (const Semester semester : bothSemesters)
            for (int k = 1; k <= seniorClasses; ++k) {
                tables.push_back({perClassCommentTable(type, k, semester),
                                  identity() << text(commentCodes + groups, "-")
                                             << text(subAreaColumns(true) + subAreaColumns(false))});
                tables.push_back({cardCommentTable(type, semester, k),
                                  {text({"NIS", "Kelas", "Pararel", "Semester"}), text(commentCodes + groups, "-")}});
            }
    // Each side of mastery has its own table here, whereas the per-class tables above hold both
    // sides in one row.
    for (const bool mastered : {true, false})
        tables.push_back({.name = subAreaCommentTable(mastered),
                          .columns = {text({"NIS", "NoPeserta"}), text(subAreaColumns(mastered) << "Eng" << groups)},
                          .indexes = {{"NoPeserta"}}});
    return tables;
}

QStringList aspectTargetColumns()
{
    QStringList names;
    for (const SchoolClass& schoolClass : juniorClasses())
        for (const Semester semester : bothSemesters)
            names << "Kelas" + schoolClass.code + semesterLetter(semester);
    // The code is copied into a new QString first, because remove() changes the string it is
    // called on and the class entry is const.
    for (const SchoolClass& schoolClass : schoolClasses())
        for (const Semester semester : bothSemesters)
            names << "Kelas" + QString(schoolClass.code).remove('/') + semesterLetter(semester);
    return names;
}

Tables olderAssessmentTables()
{
    Tables tables = {
        {.name = "Kompetensi",
         .columns = {text({"MP", "Aspek", "KODEMP"}), whole({"NOURUT", "NOASPEK"}), real({"Kompetensi"}),
                     real(aspectTargetColumns())}},
        {.name = "TempSoal",
         .columns = {text({"KodeTes", "NoKomp"}), whole({"NoSoal"}), real({"SkorMax", "BobotSoal", "Skor", "Nilai"})},
         .indexes = {{"KodeTes"}}},
        {.name = "KodeTabel", .columns = {text({"KodeTabel"})}},
    };
    // The older score and competency tables borrow the live layouts, so a column added to either
    // layout reaches them too.
    for (const QString& name : olderProgrammeScoreTables())
        tables << scoreTableDefinition(name);
    for (const char* name : {"KMLK1", "KMLK2", "KIPA", "KIPS"})
        tables << competencyTableDefinition(name);
    return tables;
}

Tables olderRegisterTables()
{
    Tables tables;
    for (const Semester semester : bothSemesters) {
        // One attendance table for each class, while the personality table after this loop is made
        // once for each semester. The three counters default to 0.
        for (int k = 1; k <= seniorClasses; ++k)
            tables.push_back({perClassAttendanceTable(semester, k),
                              {text({"NIS", "Nama", "kelas", "pararel", "absen"}), whole({"sakit", "ijin", "alpa"}, 0)}});
        tables.push_back({olderPersonalityTable(semester),
                          {text({"NIS"}), real({"Kelakuan", "Kerajinan", "Kerapihan", "Kebersihan"})}});
    }
    for (int number = 1; number <= 4; ++number)
        tables.push_back({olderPracticeLedger(number),
                          {text({"NIS", "NoPeserta", "Pararel"}),
                           real({"Agm", "Wna", "Ind", "Eng", "Asg", "Fis", "Kim", "Bio", "Tik"})}});
    tables.push_back({"Udah", {text({"Keterangan"})}});
    tables.push_back({.name = "BahasaAsing",
                      .columns = {text({"KodeMP", "NIP", "NamaGuru", "namaMP", "kelas", "Semester", "Konsep1",
                                        "Konsep2", "Konsep3"})},
                      .key = {"KodeMP"}});
    return tables;
}

/// What the editions add to live tables; merged into the live definitions of the same name.
Tables liveAdditions()
{
    // The names below must match live tables, ignoring case; otherwise allTables() would create a
    // table with nothing but these few columns. No key is given, so the live table's key stands,
    // and a column that it already has is skipped.
    const Columns olderDuty = text({"Semester", "Konsep1", "Konsep2", "Konsep3"});
    return {
        {"tesehb", {text({"KD", "Ekstensi"}, "-")}},
        {"matapel", {olderDuty}},
        {"Agama", {olderDuty}},
        {"Keterampilan", {olderDuty}},
    };
}

} // namespace

// The order decides which definition prevails where two lists share a name: the first one met
// keeps its column types and defaults.
Tables editionTables()
{
    return liveAdditions() + perClassLedgers() + intermediateLedgers() + commentTables() + olderAssessmentTables() +
           olderRegisterTables();
}

} // namespace sorandi::schema
