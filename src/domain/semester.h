#pragma once

#include <QStringList>

#include <optional>

namespace sorandi {

enum class Semester { First, Second };

inline constexpr Semester bothSemesters[] = {Semester::First, Semester::Second};

/// "SM 1" or "SM 2", as it is stored.
QString semesterCode(Semester semester);

/// "SM 1 (Ganjil)" or "SM 2 (Genap)".
QString semesterLabel(Semester semester);

/// "L" (ganjiL) or "P" (genaP), as in the names of the tables kept for each semester.
QString semesterLetter(Semester semester);

/// What the two kinds of semester picker offer.
QStringList semesterCodes();
QStringList semesterLabels();

/// The semester whose code or label is exactly this text.
std::optional<Semester> findSemester(const QString& text);

/// Today's semester: the first from August to January, the second otherwise.
Semester SemesterAktif();

} // namespace sorandi
