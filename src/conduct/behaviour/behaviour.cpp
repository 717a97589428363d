/*
 * Reads and writes the behaviour notes in dataperilakusiswa. The lookups share incidents(), which
 * adds their condition to one query and returns the rows in rowid order, so a lookup for a single
 * note takes the earliest row. recordIncident decides between update and insert by its own,
 * narrower search.
 */
#include "conduct/behaviour/behaviour.h"

#include "domain/classes.h"
#include "platform/database.h"
#include "platform/first_of.h"

namespace sorandi::conduct {
namespace {

std::vector<Incident> incidents(Database& db, const QString& condition, const Parameters& parameters)
{
    const QString sql =
        "SELECT rowid AS id, Tanggal, Perilaku, Komentar FROM dataperilakusiswa WHERE " + condition + " ORDER BY rowid";
    std::vector<Incident> found;
    for (const Record& row : db.select(sql, parameters))
        found.push_back({row["id"].integer(), row["Tanggal"].date(), row["Perilaku"].text(), row["Komentar"].text()});
    return found;
}

} // namespace

std::vector<Incident> incidentsOf(Database& db, const QString& NIS)
{
    return incidents(db, "NIS = ?", {NIS});
}

std::vector<Incident> incidentsOfSemester(Database& db, const QString& semester, const Student& student)
{
    // The semester is compared as a whole, so "SM 1" alone would not find notes stored as "SM 1
    // (Ganjil)".
    return incidents(db, "Kelas = ? AND Pararel = ? AND NIS = ? AND Semester = ?",
                     {student.Kelas, student.Pararel, student.NIS, semester});
}

std::optional<Incident> incidentOn(Database& db, const QString& NIS, QDate Tanggal)
{
    return firstOf(incidents(db, "NIS = ? AND Tanggal = ?", {NIS, Tanggal}));
}

std::optional<Incident> findIncident(Database& db, qint64 id)
{
    return firstOf(incidents(db, "rowid = ?", {id}));
}

void recordIncident(Database& db, const QString& semester, const Student& student, const Incident& incident)
{
    const Assignments values = {{"NIS", student.NIS},
                                {"Kelas", student.Kelas},
                                {"Pararel", student.Pararel},
                                {"Semester", semester},
                                {"Tanggal", incident.Tanggal},
                                {"Perilaku", incident.Perilaku},
                                {"Komentar", incident.Komentar},
                                {"TA", KodeTA}};
    db.transaction([&] {
        // Pararel is left out of the search: a student who moved to another group of the same
        // class gets the day's note overwritten, with the new group in it. The semester and class
        // do count, so a note that incidentOn finds under another semester is left alone and a new
        // row is added.
        const auto stored = firstOf(incidents(db, "Semester = ? AND Kelas = ? AND NIS = ? AND Tanggal = ?",
                                              {semester, student.Kelas, student.NIS, incident.Tanggal}));
        if (stored)
            db.update("dataperilakusiswa", values, "rowid = ?", {stored->id});
        else
            db.insert("dataperilakusiswa", values);
    });
}

} // namespace sorandi::conduct
