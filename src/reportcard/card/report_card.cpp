/*
 * Gathers what a card's pages share, resolving the student's class and reading the school's record
 * for each card.
 */
#include "reportcard/card/report_card.h"

#include "platform/failure.h"

namespace sorandi::reportcard {

ReportCard reportCardOf(Database& db, const CardHolder& holder, const CardOptions& options)
{
    const std::optional<SchoolClass> schoolClass = findClass(holder.student.Kelas.toUpper());
    if (!schoolClass)
        throw Failure(QString("Kelas %1 tidak dikenal").arg(holder.student.Kelas));
    return {holder, options, readSchoolRecord(db), *schoolClass};
}

QString fieldOfStudy(Programme programme)
{
    // The programme's numeric value is the index, so the words must stay in `Programme` order.
    constexpr std::array fields = {"", "Alam", "Sosial", "Bahasa"};
    return fields.at(static_cast<std::size_t>(programme));
}

} // namespace sorandi::reportcard
