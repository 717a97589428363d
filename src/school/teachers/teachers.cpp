/*
 * Reads and writes the rows of `dataguru` through the Database that the caller passes in; nothing
 * is kept between calls. Both writers that take a whole person trim the key and the name first, so
 * that no stray blanks enter the key. Adding reports a taken key by its result, while rewriting a
 * row that is gone throws.
 */
#include "school/teachers/teachers.h"

namespace sorandi::school {
namespace {

void trimKeyAndName(Assignments& person)
{
    for (const char* column : {"NIP", "NamaGuru"})
        assign(person, column, valueOf(person, column).text().trimmed());
}

} // namespace

QStringList teacherKeys(Database& db)
{
    return db.texts("SELECT NIP FROM dataguru ORDER BY rowid");
}

std::optional<Record> readTeacher(Database& db, const QString& NIP)
{
    return db.first("SELECT * FROM dataguru WHERE NIP = ?", {NIP});
}

bool addTeacher(Database& db, Assignments person)
{
    trimKeyAndName(person);
    return db.transaction([&] {
        // Looks up the trimmed key, in the same transaction as the insert, so that check and
        // insert form one unit.
        if (readTeacher(db, valueOf(person, "NIP").text()))
            return false;
        db.insert("dataguru", person);
        return true;
    });
}

void rewriteTeacher(Database& db, const QString& NIP, Assignments person)
{
    trimKeyAndName(person);
    // `NIP` is the key that the row has now; `person` may carry a new one, which the update then
    // writes.
    if (db.update("dataguru", person, "NIP = ?", {NIP}) == 0)
        throw RowGone();
}

void deleteTeacher(Database& db, const QString& NIP)
{
    db.execute("DELETE FROM dataguru WHERE NIP = ?", {NIP});
}

std::vector<Employee> employees(Database& db, Personnel personnel)
{
    const QString status = personnel == Personnel::Teachers ? "G%" : "P%"; // "Guru ..." and "Pegawai ..."
    std::vector<Employee> found;
    // A status that begins with neither letter puts a person on neither list.
    for (const Record& row : db.select("SELECT * FROM dataguru WHERE Kepegawaian LIKE ? ORDER BY rowid", {status}))
        found.push_back(
            {row["NIP"].text(), row["NamaGuru"].text(), row["BahanAjar"].text(), row["Kepegawaian"].text()});
    return found;
}

} // namespace sorandi::school
