#include "students/student_rows.h"

#include "domain/classes.h"
#include "domain/tables.h"
#include "platform/database.h"

namespace sorandi::students {
namespace {

QStringList studentTableNames()
{
    QStringList names;
    for (const StudentTable& table : studentTables())
        names << table.name;
    return names;
}

/// Whose row it is, and for which class, group, year and semester.
Assignments labels(const StudentTable& table, const Student& student)
{
    Assignments values = {{"NIS", student.NIS}, {"Kelas", student.Kelas}, {"Pararel", student.Pararel}, {"TA", KodeTA}};
    if (table.semester)
        values.push_back({"Semester", semesterCode(*table.semester)});
    return values;
}

Assignments numberedLabels(const StudentTable& table, const Student& student)
{
    Assignments values = labels(table, student);
    values.push_back({"NoPeserta", student.NoPeserta});
    return values;
}

/// What class coding writes into a row that it finds. The labels by which it was found stay out: writing them
/// again would rewrite their indexes, which more than doubles the time of a coding.
Assignments codingValues(const StudentTable& table, const Student& student)
{
    Assignments values = {{"NoPeserta", student.NoPeserta}};
    if (table.semester)
        values.push_back({"Semester", semesterCode(*table.semester)});
    if (table.startsUnmarked())
        values.push_back({"TND", "-"});
    return values;
}

Assignments freshRow(const StudentTable& table, const Student& student)
{
    Assignments values = labels(table, student);
    for (const auto& [column, value] : codingValues(table, student))
        assign(values, column, value);
    return values;
}

/// The condition that picks the first row of the table that meets `condition`.
QString firstRow(const StudentTable& table, const QString& condition)
{
    return "rowid = (SELECT min(rowid) FROM " + table.name + " WHERE " + condition + ")";
}

/// Writes into the first row that meets the condition; false when none does.
bool updateFirst(Database& db, const StudentTable& table, const Assignments& values, const QString& condition,
                 const Parameters& parameters)
{
    return db.update(table.name, values, firstRow(table, condition), parameters) > 0;
}

/// The rowid and the columns of `values` of the first row that meets the condition.
std::optional<Record> readFirst(Database& db, const StudentTable& table, const Assignments& values,
                                const QString& condition, const Parameters& parameters)
{
    QStringList columns = {"rowid"};
    for (const Assignment& assignment : values)
        columns << quotedName(assignment.column);
    return db.first("SELECT " + columns.join(", ") + " FROM " + table.name + " WHERE " + firstRow(table, condition),
                    parameters);
}

/// Whether the row holds these values already, of the same type and letter for letter. A group coded again mostly
/// finds its rows so, and then writes none of them: every write would rewrite an index and a page of the file.
bool holds(const Record& row, const Assignments& values)
{
    return std::ranges::all_of(values, [&](const Assignment& assignment) {
        return row[assignment.column].content() == assignment.value.content();
    });
}

void PerbaruiBarisSiswa(Database& db, const StudentTable& table, const Student& student)
{
    const Assignments values = labels(table, student);
    if (!updateFirst(db, table, values, "NIS = ?", {student.NIS}))
        db.insert(table.name, values);
}

void BuatBarisKompetensi(Database& db, const StudentTable& table, const Student& student, bool newClass)
{
    if (newClass)
        deleteRows(db, {table.name}, student.NIS);
    if (!updateFirst(db, table, numberedLabels(table, student), "NIS = ?", {student.NIS}))
        db.insert(table.name, freshRow(table, student));
}

} // namespace

void relabelRows(Database& db, const Student& student, bool newClass)
{
    for (const StudentTable& table : studentTables()) {
        if (table.family == TableFamily::Competency)
            BuatBarisKompetensi(db, table, student, newClass);
        else
            PerbaruiBarisSiswa(db, table, student);
    }
}

void codeRows(Database& db, const Student& student)
{
    const QString ofThisYear = "NIS = ? AND Kelas = ? AND Pararel = ? AND TA = ?";
    const Parameters keys = {student.NIS, student.Kelas, student.Pararel, KodeTA};
    for (const StudentTable& table : studentTables()) {
        const Assignments values = codingValues(table, student);
        const auto row = readFirst(db, table, values, ofThisYear, keys);
        if (!row)
            db.insert(table.name, freshRow(table, student));
        else if (!holds(*row, values))
            db.update(table.name, values, "rowid = ?", {(*row)["rowid"]});
    }
}

void numberRows(Database& db, const Student& student)
{
    for (const StudentTable& table : studentTables())
        if (!updateFirst(db, table, {{"NoPeserta", student.NoPeserta}}, "NIS = ?", {student.NIS}))
            db.insert(table.name, freshRow(table, student));
}

void TandaiKeluar(Database& db, const QString& NIS)
{
    for (const QString& table : studentTableNames() + olderMarkedTables())
        db.update(table, {{"NoPeserta", leaverNumber}}, "NIS = ?", {NIS});
}

void purgeRows(Database& db, const QString& NIS)
{
    QStringList older = olderPurgedTables();
    older.removeIf([&](const QString& table) { return !db.hasTable(table); });
    deleteRows(db, studentTableNames() + older, NIS);
}

void deleteRows(Database& db, const QStringList& tables, const QString& NIS)
{
    for (const QString& table : tables)
        db.execute("DELETE FROM " + table + " WHERE NIS = ?", {NIS});
}

} // namespace sorandi::students
