/*
 * Reads, counts and writes absence records, which lie in one table for each semester. The reading
 * functions differ only in their condition and share absences(), which turns rows into Absence
 * values carrying the rowid as id. That id is what later corrections use to find the row again,
 * and it has a meaning only together with the semester it was read from. Writing goes through
 * rewrite() for an existing row, and recordAbsence and correctDate look for a record of the same
 * day first, inside a transaction.
 */
#include "conduct/attendance/attendance.h"

#include "domain/dates.h"
#include "domain/tables.h"
#include "platform/database.h"
#include "platform/first_of.h"

namespace sorandi::conduct {
namespace {

struct Kind {
    const char* name;
    int DaysAbsent::*days;
};

// Ties the text stored in the Absen column to the counter it feeds. absenceKinds() and
// countAbsences() both walk this table, so a kind added here is offered and counted alike.
constexpr Kind kinds[] = {{"Ijin", &DaysAbsent::Ijin}, {"Sakit", &DaysAbsent::Sakit}, {"Alpa", &DaysAbsent::Alpa}};

// The condition becomes part of the SQL text, so callers pass literals with a ? for each value and
// give the values in the same order as parameters.
std::vector<Absence> absences(Database& db, Semester semester, const QString& condition, const Parameters& parameters)
{
    const QString sql = "SELECT rowid AS id, Tanggal, Absen, Keterangan FROM " + attendanceTable(semester) + " WHERE " +
                        condition + " ORDER BY rowid";
    std::vector<Absence> found;
    for (const Record& row : db.select(sql, parameters))
        found.push_back({row["id"].integer(), row["Tanggal"].date(), row["Absen"].text(), row["Keterangan"].text()});
    return found;
}

void rewrite(Database& db, Semester semester, qint64 id, const Assignments& values)
{
    // No changed row means that the record has gone since its id was read, which is reported
    // instead of passing as a stored correction.
    if (db.update(attendanceTable(semester), values, "rowid = ?", {id}) == 0)
        throw RowGone();
}

std::optional<DateRefusal> correctDate(Database& db, Semester semester, qint64 id, const QString& text)
{
    const QDate Tanggal = parseDate(text);
    // An empty text also parses to an invalid date, but it is a request to clear the date and is
    // let through.
    if (!Tanggal.isValid() && !text.isEmpty())
        return DateRefusal{DateRefusal::Reason::NotADate, {}};
    return db.transaction([&]() -> std::optional<DateRefusal> {
        const QString NIS = db.scalar("SELECT NIS FROM " + attendanceTable(semester) + " WHERE rowid = ?", {id}).text();
        // The row's own id is exempt, so entering the date it already has is not refused as a
        // taken day.
        if (const auto sameDay = absenceOn(db, semester, NIS, Tanggal); sameDay && sameDay->id != id)
            return DateRefusal{DateRefusal::Reason::DayTaken, Tanggal};
        rewrite(db, semester, id, {{"Tanggal", Tanggal}});
        return std::nullopt;
    });
}

} // namespace

QStringList absenceKinds()
{
    QStringList names;
    for (const Kind& kind : kinds)
        names << kind.name;
    return names;
}

Semester attendanceSemester(const QString& text)
{
    return text.startsWith(semesterCode(Semester::First)) ? Semester::First : Semester::Second;
}

std::vector<Absence> absencesOf(Database& db, Semester semester, const QString& NIS)
{
    return absences(db, semester, "NIS = ?", {NIS});
}

std::vector<Absence> currentAbsences(Database& db, Semester semester, const Student& student)
{
    return absences(db, semester, "TA = ? AND Kelas = ? AND Pararel = ? AND NIS = ?",
                    {KodeTA, student.Kelas, student.Pararel, student.NIS});
}

std::optional<Absence> absenceOn(Database& db, Semester semester, const QString& NIS, QDate Tanggal)
{
    return firstOf(absences(db, semester, "NIS = ? AND Tanggal = ?", {NIS, Tanggal}));
}

DaysAbsent countAbsences(Database& db, Semester semester, const Student& student)
{
    const QString sql = "SELECT COUNT(*) FROM " + attendanceTable(semester) +
                        " WHERE NIS = ? AND Absen = ? AND Kelas = ? AND Pararel = ?";
    DaysAbsent counted;
    // One query for each kind, its result stored through the member pointer: two "Sakit" rows and
    // one "Alpa" row give Sakit 2, Ijin 0 and Alpa 1.
    for (const Kind& kind : kinds)
        counted.*kind.days = db.scalar(sql, {student.NIS, kind.name, student.Kelas, student.Pararel}).integer();
    return counted;
}

void recordAbsence(Database& db, Semester semester, const Student& student, const Absence& absence)
{
    Assignments values = {{"NIS", student.NIS},
                          {"NoPeserta", student.NoPeserta},
                          {"Kelas", student.Kelas},
                          {"Pararel", student.Pararel},
                          {"Tanggal", absence.Tanggal},
                          {"Absen", absence.Absen},
                          {"Keterangan", absence.Keterangan}};
    db.transaction([&] {
        if (const auto stored = absenceOn(db, semester, student.NIS, absence.Tanggal))
            return rewrite(db, semester, stored->id, values);
        // TA is added for a new row only; an overwritten row keeps the year it was filed under.
        assign(values, "TA", KodeTA);
        db.insert(attendanceTable(semester), values);
    });
}

std::optional<DateRefusal> correctAbsence(Database& db, Semester semester, qint64 id, AbsenceField field,
                                          const QString& text)
{
    if (field == AbsenceField::Tanggal)
        return correctDate(db, semester, id, text.trimmed());
    rewrite(db, semester, id, {{field == AbsenceField::Absen ? "Absen" : "Keterangan", text}});
    return std::nullopt;
}

} // namespace sorandi::conduct
