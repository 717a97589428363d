/*
 * Checks a student's data and stores it in the register together with the rows that depend on it.
 * Adding and rewriting take the same path: trim the texts, look for a missing column, then write
 * the register row and complete the other tables in one transaction. Expected refusals come back
 * as a SaveResult, other database failures as exceptions.
 */
#include "students/personal/students.h"

#include "domain/numbers.h"
#include "students/register_table.h"
#include "students/student_rows.h"

namespace sorandi::students {
namespace {

/// In the order of the register's fields, so that the first one missing is the first one that the user meets.
constexpr const char* requiredColumns[] = {"NIS", "Namalengkap", "Namapanggilan", "kelamin", "Agama",
                                           "WN",  "Anakke",      "jumkandung",    "jumtiri", "jumangkat"};

void trimTexts(Assignments& person)
{
    // Column names are compared without regard to case, so "kelas" keeps its blanks as "Kelas"
    // does.
    for (auto& [column, value] : person)
        if (column.compare("Kelas", Qt::CaseInsensitive) != 0 && !value.isNull())
            value = value.text().trimmed();
}

/// False when the register refuses the NIS as a duplicate.
bool insertStudent(Database& db, const Assignments& person)
{
    try {
        db.insert(dataprisiswa.name, person);
        return true;
    } catch (const DatabaseFailure& failure) {
        // A duplicate key here means that the NIS was stored after addStudent had looked for it.
        // Any other failure goes on to the caller.
        if (!failure.isDuplicateKey())
            throw;
        return false;
    }
}

/// Brings the other tables in step with the register. A new student has no `formerClass`.
void completeRows(Database& db, const QString& NIS, const std::optional<QString>& formerClass)
{
    for (const RegisterTable& table : {datarumahsiswa, datahobisiswa, dataperkembangansiswa, datapendsiswa})
        table.addIfMissing(db, NIS);
    // Has to follow the loop, since rewrite() changes a row but adds none. Every save sets this
    // column back, also in a row that was there before.
    datarumahsiswa.rewrite(db, NIS, {{"Tnd", "NO"}});

    // Read back from the table, so that the class and group are those stored, even if the caller's
    // columns left them out.
    const Student student = findStudent(db, NIS).value();
    // A new student counts as a change of class; a code that differs only in upper and lower case
    // does not, and keeps the competency rows.
    const bool sameClass = formerClass && formerClass->compare(student.Kelas, Qt::CaseInsensitive) == 0;
    relabelRows(db, student, !sameClass);
}

} // namespace

std::optional<QString> missingColumn(Assignments person)
{
    trimTexts(person);
    for (const char* column : requiredColumns)
        if (valueOf(person, column).text().isEmpty())
            return column;
    return std::nullopt;
}

SaveResult addStudent(Database& db, Assignments person)
{
    trimTexts(person);
    if (missingColumn(person))
        return SaveResult::Incomplete;
    const QString NIS = valueOf(person, "NIS").text();
    if (findStudent(db, NIS))
        return SaveResult::NISRegistered;

    return db.transaction([&] {
        if (!insertStudent(db, person))
            return SaveResult::NISTakenMeanwhile;
        completeRows(db, NIS, std::nullopt);
        return SaveResult::Saved;
    });
}

SaveResult rewriteStudent(Database& db, const QString& NIS, Assignments person)
{
    trimTexts(person);
    // The key wins over any NIS in the entry, so a rewrite cannot move the row to another number.
    assign(person, "NIS", NIS);
    if (missingColumn(person))
        return SaveResult::Incomplete;

    return db.transaction([&] {
        // Read before the write, which replaces the class that completeRows() compares with.
        const auto before = findStudent(db, NIS);
        if (!before)
            return SaveResult::StudentGone;
        dataprisiswa.rewrite(db, NIS, person);
        completeRows(db, NIS, before->Kelas);
        return SaveResult::Saved;
    });
}

bool siblingsAgree(const QString& Anakke, const QString& jumkandung)
{
    // Compared as numbers: place 9 among 10 siblings agrees, while as texts "10" would come before
    // "9". Place 2 among 1 does not agree.
    return leadingNumber(jumkandung) >= leadingNumber(Anakke);
}

int studentsInClass(Database& db, const QString& Kelas)
{
    return db.scalar("SELECT count(*) FROM dataprisiswa WHERE Kelas = ?", {Kelas}).integer();
}

} // namespace sorandi::students
