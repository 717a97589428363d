#pragma once

#include "domain/roster.h"

#include <QDate>

// The notes on a student's behaviour: `dataperilakusiswa`, one row for each semester, class, student and day.
// Unlike the other tables it stores the semester picker's whole text, "SM 1 (Ganjil)".

namespace sorandi::conduct {

struct Incident {
    qint64 id = 0;
    QDate Tanggal;
    QString Perilaku; ///< What the student did.
    QString Komentar; ///< How the school followed it up.
};

/// All of the student's notes, of any semester and class, in table order.
std::vector<Incident> incidentsOf(Database& db, const QString& NIS);
/// The notes of one semester in the student's class and group, in table order.
std::vector<Incident> incidentsOfSemester(Database& db, const QString& semester, const Student& student);
/// The student's first note of that day, of any semester and class.
std::optional<Incident> incidentOn(Database& db, const QString& NIS, QDate Tanggal);
std::optional<Incident> findIncident(Database& db, qint64 id);

/// Adds the note, or overwrites the one of the same day in this semester and the student's class.
void recordIncident(Database& db, const QString& semester, const Student& student, const Incident& incident);

} // namespace sorandi::conduct
