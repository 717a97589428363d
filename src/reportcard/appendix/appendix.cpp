/*
 * Gathers what the third page shows and settles the decision, all in one database transaction.
 * Absences are counted first, because both the page and the decision need them.
 */
#include "reportcard/appendix/appendix.h"

#include "platform/database.h"
#include "school/attendance/attendance_rule.h"

namespace sorandi::reportcard {
namespace {

std::optional<int> storedCount(const Value& count)
{
    // Null is kept apart from a stored 0, which is a count like any other.
    return count.isNull() ? std::nullopt : std::optional(count.integer());
}

std::optional<Decision> decideAndStore(Database& db, const ReportCard& card, const conduct::DaysAbsent& absences)
{
    const StudentLedgers ledgers = BukaDataLegger(db, card);
    std::optional<Decision> decision = decide({
        .schoolClass = card.schoolClass,
        .Flag = storedCount(ledgers.Rapor["Flag"]),
        .Syarat = storedCount(ledgers.Rapor["Syarat"]),
        .advice = adviseProgrammes(db, card, ledgers),
        .daysAbsent = absences.Ijin + absences.Alpa,
        .HAREF = school::readAttendanceRule(db).value_or(school::AttendanceRule()).HAREF,
        .date = card.date,
    });
    if (decision)
        storeInPromotionRecord(db, card, {{"TND", decision->TND()}});
    return decision;
}

} // namespace

Appendix prepareAppendix(Database& db, const ReportCard& card)
{
    return db.transaction([&] {
        const conduct::DaysAbsent absences = conduct::countAbsences(db, card.semester, card.student);
        return Appendix{.extracurriculars = readExtracurriculars(db, card),
                        .absences = absences,
                        .personality = personalityRemarks(db, card),
                        .decision = decideAndStore(db, card, absences)};
    });
}

} // namespace sorandi::reportcard
