/*
 * Turns a semester into its stored code, label and table letter, and finds it again from a text or
 * from today's date.
 */
#include "domain/semester.h"

#include "platform/clock.h"

namespace sorandi {

QString semesterCode(Semester semester)
{
    return semester == Semester::First ? "SM 1" : "SM 2";
}

QString semesterLabel(Semester semester)
{
    return semester == Semester::First ? "SM 1 (Ganjil)" : "SM 2 (Genap)";
}

QString semesterLetter(Semester semester)
{
    return semester == Semester::First ? "L" : "P";
}

QStringList semesterCodes()
{
    return {semesterCode(Semester::First), semesterCode(Semester::Second)};
}

QStringList semesterLabels()
{
    return {semesterLabel(Semester::First), semesterLabel(Semester::Second)};
}

std::optional<Semester> findSemester(const QString& text)
{
    // Compares with the same functions that fill the pickers, so either kind of entry is
    // recognised.
    for (const Semester semester : bothSemesters)
        if (text == semesterCode(semester) || text == semesterLabel(semester))
            return semester;
    return std::nullopt;
}

Semester SemesterAktif()
{
    const int month = today().month();
    // January still belongs to the semester begun in August, hence the separate test; July (7)
    // falls to the second.
    return month >= 8 || month == 1 ? Semester::First : Semester::Second;
}

} // namespace sorandi
