/*
 * Reads teachers and students from their tables into plain structs. Two private helpers run the
 * queries, and the public functions differ in the clauses they hand over. Single lookups take the
 * first row found, or give no value when there is none.
 */
#include "domain/roster.h"

#include "platform/database.h"
#include "platform/first_of.h"

namespace sorandi {
namespace {

// `clauses` becomes part of the statement, so it must be fixed text; values go through
// `parameters`, in the order of their question marks.
std::vector<Teacher> teachers(Database& db, const QString& clauses, const Parameters& parameters = {})
{
    std::vector<Teacher> found;
    for (const Record& row : db.select("SELECT NIP, NamaGuru FROM dataguru " + clauses, parameters))
        found.push_back({row["NIP"].text(), row["NamaGuru"].text()});
    return found;
}

std::vector<Student> students(Database& db, const QString& clauses, const Parameters& parameters)
{
    std::vector<Student> found;
    // Must select each column that studentFrom() reads.
    const QString sql = "SELECT NIS, Namalengkap, Kelas, Pararel, NoPeserta FROM dataprisiswa " + clauses;
    for (const Record& row : db.select(sql, parameters))
        found.push_back(studentFrom(row));
    return found;
}

} // namespace

std::vector<Teacher> allTeachers(Database& db)
{
    return teachers(db, "ORDER BY rowid");
}

std::optional<Teacher> findTeacher(Database& db, const QString& NIP)
{
    // The order by rowid makes the first match the earliest row of the table.
    return firstOf(teachers(db, "WHERE NIP = ? ORDER BY rowid", {NIP}));
}

std::optional<Teacher> findTeacherByName(Database& db, const QString& NamaGuru)
{
    return firstOf(teachers(db, "WHERE NamaGuru = ? ORDER BY rowid", {NamaGuru}));
}

Student studentFrom(const Record& row)
{
    // Filled by position, so the order must follow the fields of Student; all are texts, and the
    // compiler would not notice a swap.
    return {row["NIS"].text(), row["Namalengkap"].text(), row["Kelas"].text(), row["Pararel"].text(),
            row["NoPeserta"].text()};
}

QStringList groupsOfClass(Database& db, const QString& Kelas)
{
    // Groups are drawn from the students themselves, so one without students does not appear.
    return db.texts("SELECT DISTINCT Pararel FROM dataprisiswa WHERE Kelas = ? ORDER BY Pararel", {Kelas});
}

std::vector<Student> studentsOfGroup(Database& db, const QString& Kelas, const QString& Pararel)
{
    // Uncoded students all hold "-", and rowid keeps their order steady.
    return students(db, "WHERE Kelas = ? AND Pararel = ? ORDER BY NoPeserta, rowid", {Kelas, Pararel});
}

std::vector<Student> studentsInEntryOrder(Database& db, const QString& Kelas, const QString& Pararel)
{
    return students(db, "WHERE Kelas = ? AND Pararel = ? ORDER BY rowid", {Kelas, Pararel});
}

std::vector<Student> studentsOfGroupNamed(Database& db, const QString& Kelas, const QString& Pararel,
                                          const QString& beginning)
{
    // "An" becomes "An%"; an empty beginning becomes "%", which fits every stored name.
    return students(db, "WHERE Kelas = ? AND Pararel = ? AND Namalengkap LIKE ? ORDER BY rowid",
                    {Kelas, Pararel, beginning + "%"});
}

std::optional<Student> findStudent(Database& db, const QString& NIS)
{
    return firstOf(students(db, "WHERE NIS = ? ORDER BY rowid", {NIS}));
}

Student storedStudent(Database& db, const QString& NIS)
{
    if (const auto student = findStudent(db, NIS))
        return *student;
    // Throwing spares callers a check for an absent student, unlike findStudent().
    throw RowGone();
}

} // namespace sorandi
