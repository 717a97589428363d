#pragma once

#include "domain/roster.h"
#include "domain/semester.h"

#include <QDate>

// The days on which a student was absent: a table for each semester, and in it one row for each student and day.

namespace sorandi::conduct {

struct Absence {
    qint64 id = 0;
    QDate Tanggal; ///< Invalid once it has been cleared.
    QString Absen; ///< One of absenceKinds(), or whatever was typed. Emptying it cancels the record.
    QString Keterangan;
};

/// How many days of each kind a student was away.
struct DaysAbsent {
    int Sakit = 0; ///< Ill.
    int Ijin = 0;  ///< With leave.
    int Alpa = 0;  ///< Without.
};

/// The kinds that are offered and counted.
QStringList absenceKinds();

/// The semester in which a picker's text files an absence: the second for any text that does not begin with "SM 1".
Semester attendanceSemester(const QString& text);

/// All of the student's records, of any class and year, in table order.
std::vector<Absence> absencesOf(Database& db, Semester semester, const QString& NIS);
/// This year's records in the student's class and group, in table order.
std::vector<Absence> currentAbsences(Database& db, Semester semester, const Student& student);
std::optional<Absence> absenceOn(Database& db, Semester semester, const QString& NIS, QDate Tanggal);
/// Counts the records in the student's present class and group, of any year. A typed or emptied kind is not counted.
DaysAbsent countAbsences(Database& db, Semester semester, const Student& student);

/// Adds the day, or overwrites it when the student has it already.
void recordAbsence(Database& db, Semester semester, const Student& student, const Absence& absence);

enum class AbsenceField { Tanggal, Absen, Keterangan };

/// Why a corrected date is not stored.
struct DateRefusal {
    enum class Reason {
        NotADate, ///< The text is not "dd/mm/yyyy".
        DayTaken, ///< The student has a record of that day already: each row counts as a day on the report card.
    };
    Reason reason;
    QDate Tanggal; ///< The day that is taken; invalid for a text that is no date.
};

/// Changes one field of a record; an empty text clears it. A date that is refused leaves the record as it was.
/// No value when the change is stored.
[[nodiscard]] std::optional<DateRefusal> correctAbsence(Database& db, Semester semester, qint64 id, AbsenceField field,
                                                        const QString& text);

} // namespace sorandi::conduct
