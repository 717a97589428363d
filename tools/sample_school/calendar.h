#pragma once

#include "domain/semester.h"

#include <QDate>

namespace sorandi::sample {

inline constexpr int weeksInSemester = 19;

/// The weeks count from 1, and their days from 0 for Monday to 5 for Saturday.
inline QDate schoolDay(Semester semester, int week, int weekday)
{
    const QDate firstMonday = semester == Semester::First ? QDate(2006, 8, 7) : QDate(2007, 2, 5);
    return firstMonday.addDays(7 * (week - 1) + weekday);
}

} // namespace sorandi::sample
