/*
 * Composes the mastery and attitude comments of one subject and writes them into that subject's
 * column of the comment tables. An OpenedTables value carries the table names, row conditions and
 * parameters from the step that opens them, postedTables or BukaTabelPorto, to the two composers.
 * Each composer walks the comment rows in rowid order, looks the student up by NIS in the KD table
 * or the attitude ledger, and saves one sentence per row inside a single transaction. A comment
 * table that was not opened makes its composer return without writing.
 */
#include "editions/portfolio/mastery_comments.h"

#include "domain/columns.h"
#include "domain/numbers.h"
#include "domain/older_tables.h"
#include "domain/tables.h"
#include "editions/portfolio/portfolio_processing.h"

namespace sorandi::editions {
namespace {

/// "-" in a text slot becomes a blank, so that no comment lists it.
void BersihkanStripKD(Database& db, const OpenedTables& tables)
{
    // Only a text that is exactly "-" is replaced, and only in the rows that the KD condition
    // admits: the whole class, not one parallel group.
    for (int NoKD = 1; NoKD <= maxCompetencies; ++NoKD)
        for (const QString& column : {masteredColumn(NoKD), notMasteredColumn(NoKD)})
            db.execute("UPDATE " + tables.KDTable + " SET " + column + " = ' ' WHERE " + column + " = '-' AND " +
                           tables.KDRows,
                       tables.KDParameters);
}

Records commentRows(Database& db, const OpenedTables& tables, const QString& table)
{
    // The condition must already name the table: a "$" left in it would not be replaced here.
    return db.select("SELECT " + table + ".rowid AS id, " + table + ".NIS FROM " + table + " WHERE " + tables.rows +
                         " ORDER BY " + table + ".rowid",
                     tables.parameters);
}

} // namespace

OpenedTables postedTables(const QString& KDTable, Semester semester)
{
    // The row conditions keep their default "1", which is true for every row and needs no
    // parameters.
    return {.KDTable = KDTable,
            .conceptComments = commentTable(TestType::Concept, semester),
            .attitudeComments = commentTable(TestType::Attitude, semester),
            .attitudeLedger = intermediateLedger(semester, TestType::Attitude)};
}

std::optional<OpenedTables> BukaTabelPorto(Database& db, const QString& NamaMapel, int vNOMP, const QString& Kelas,
                                           const QString& Pararel, Semester semester)
{
    static const std::map<QString, QString> KDTables = {
        {"Pendidikan Agama", "KAGM"},        {"Pendidikan Kewarganegaraan", "KWNA"},
        {"Bahasa dan Sastra Indonesia", "KIND"}, {"Bahasa Inggeris", "KENG"},
        {"Matematika", "KMAT"},              {"Seni Budaya/Keterampilan", "KSEN"},
        {"Pendidikan Jasmani", "KJAS"},      {"Ilmu Pengetahuan Sosial", "KIPS"},
        {"Ilmu Pengetahuan Alam", "KIPA"},
    };
    // Consulted only when the name is not in the table above. "Matematika" gives KMAT whatever its
    // number, while a name not listed there gives KEKS1 with number 12 and no value with 14.
    static const std::map<int, QString> byNumber = {{10, "KMLK1"}, {11, "KMLK2"}, {12, "KEKS1"}, {13, "KEKS2"}};
    QString KDTable;
    if (const auto named = KDTables.find(NamaMapel); named != KDTables.end())
        KDTable = named->second;
    else if (const auto numbered = byNumber.find(vNOMP); numbered != byNumber.end())
        KDTable = numbered->second;
    else
        return std::nullopt;

    // The rows of students who stand in the register under the same number.
    const auto inRegister = [](const QString& table, const QString& more) {
        // The outer columns carry their table's name, because a bare NIS inside the subquery would
        // mean the register's own and compare it with itself.
        return "EXISTS (SELECT 1 FROM dataprisiswa d WHERE d.NIS = " + table + ".NIS AND d.NoPeserta = " + table +
               ".NoPeserta" + more + ")";
    };
    OpenedTables tables{.KDTable = KDTable,
                        .KDRows = KDTable + ".Kelas = ? AND " + inRegister(KDTable, ""),
                        .KDParameters = {Kelas}};
    return db.transaction([&]() -> std::optional<OpenedTables> {
        // Checked before the dashes are cleaned, so a class without KD rows ends here with nothing
        // changed.
        if (!db.exists("SELECT 1 FROM " + KDTable + " WHERE " + tables.KDRows, tables.KDParameters))
            return std::nullopt;
        BersihkanStripKD(db, tables);
        // In the second semester both comment tables stay without a value, and the composers then
        // write nothing.
        if (semester == Semester::First) {
            // "$" stands for a table name still to be filled in, so that one condition can serve
            // several tables. Its two question marks take the class and then the group, in the
            // order of the parameters below.
            tables.rows = "EXISTS (SELECT 1 FROM dataprisiswa d WHERE d.NIS = $.NIS AND d.NoPeserta = $.NoPeserta AND "
                          "d.Kelas = ? AND d.Pararel = ?)";
            tables.parameters = {Kelas, Pararel};
            tables.conceptComments = commentTable(TestType::Concept, semester);
            tables.attitudeComments = commentTable(TestType::Attitude, semester);
            tables.attitudeLedger = intermediateLedger(semester, TestType::Attitude);
        }
        return tables;
    });
}

Assignments SusunKomentarLegger(const Record& KDRow)
{
    // Collects changes only: a row without dashes gives an empty list, and a column that the row
    // lacks is skipped. The new value is an empty text, where BersihkanStripKD stores a blank.
    Assignments cleaned;
    for (int NoKD = 1; NoKD <= maxCompetencies; ++NoKD)
        for (const QString& column : {masteredColumn(NoKD), notMasteredColumn(NoKD)})
            if (KDRow.has(column) && KDRow[column].text() == "-")
                cleaned.push_back({column, QString()});
    return cleaned;
}

double RerataPositif21(const std::array<double, 21>& values)
{
    return RerataPositif(values);
}

bool SusunKomentarKD(Database& db, const OpenedTables& tables, const QString& kolomMapel, const Progress& progress)
{
    // Having no comment table to fill counts as success; false is kept for a student without a KD
    // row.
    if (!tables.conceptComments)
        return true;
    const QString& comments = *tables.conceptComments;
    // The table name is put into a copy, so that the caller's condition keeps its "$" for the
    // other composer.
    OpenedTables own = tables;
    own.rows = QString(tables.rows).replace("$", comments);
    return db.transaction([&] {
        const Records rows = commentRows(db, own, comments);
        for (int done = 0; const Record& row : rows) {
            tellProgress(progress, ++done, rows.size());
            // The NIS comes first because its question mark stands before those of the KD
            // condition. If a student has several KD rows, the one with the lowest rowid is used.
            Parameters parameters = {row["NIS"]};
            parameters.insert(parameters.end(), tables.KDParameters.begin(), tables.KDParameters.end());
            const auto competencies = db.first(
                "SELECT * FROM " + tables.KDTable + " WHERE NIS = ? AND " + tables.KDRows + " ORDER BY rowid",
                parameters);
            // With three comment rows and no KD row for the second student, the first row is
            // written, the second and third stay as they were, and the result is false.
            if (!competencies)
                return false;
            db.update(comments, {{kolomMapel, masterySentence(*competencies, " belum tuntas.")}}, "rowid = ?", {row["id"]});
        }
        return true;
    });
}

void SusunKomentarSikap(Database& db, const OpenedTables& tables, const QString& kolomMapel, const Progress& progress)
{
    if (!tables.attitudeComments)
        return;
    const QString& comments = *tables.attitudeComments;
    OpenedTables own = tables;
    own.rows = QString(tables.rows).replace("$", comments);
    db.transaction([&] {
        const Records rows = commentRows(db, own, comments);
        for (int done = 0; const Record& row : rows) {
            tellProgress(progress, ++done, rows.size());
            // The ledger is searched by NIS alone, without the class and group condition; the
            // lowest rowid wins.
            const auto ledger =
                db.first("SELECT * FROM " + tables.attitudeLedger + " WHERE NIS = ? ORDER BY rowid", {row["NIS"]});
            // A missing ledger row or column does not stop the walk, as a missing KD row does in
            // SusunKomentarKD: the sentence for "-" is written instead.
            const QString letter = ledger && ledger->has(kolomMapel) ? (*ledger)[kolomMapel].text() : "-";
            db.update(comments, {{kolomMapel, KomentarSikapHuruf(letter)}}, "rowid = ?", {row["id"]});
        }
    });
}

} // namespace sorandi::editions
