#pragma once

#include "domain/classes.h"
#include "platform/database.h"

// A fictional school at the end of the year 2006/2007. Every row but the list of places is stored through the
// program's own rules, and the same size always gives the same school.

namespace sorandi::sample {

/// The day on which the report cards are handed out. Give it to setToday() to see the school as it is then.
inline const QDate lastSchoolDay(2007, 6, 23);

inline const QString databaseName = "penilaian.mdb";

inline const QString administratorPassword = "admin1";
/// Of every subject duty.
inline const QString subjectPassword = "guru01";
/// Of every homeroom teacher, the counsellor and the office.
inline const QString staffPassword = "wali01";

/// A multiple-choice test in physics for class 10 that has not been scored. Its workbook lies beside the database
/// and holds the answers of group A.
inline const QString unscoredTest = "FIS10-UKK";

/// The groups are named by one letter.
inline constexpr int mostGroups = 26;

struct Size {
    int groups = 1; ///< In each class: "A", "B" ...
    int studentsInGroup = 36;
    /// The classes that have students, duties and tests. Fewer make a school much faster.
    QStringList classes = classCodes();
};

/// Makes the database, with its pictures, tips and workbook, in a folder that has none yet.
Database makeSchool(const QString& folder, const Size& size = {});

} // namespace sorandi::sample
