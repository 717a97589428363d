#include "reportcard/appendix/appendix.h"

#include "domain/tables.h"
#include "platform/database.h"

namespace sorandi::reportcard {
namespace {

Absences countAbsences(Database& db, const ReportCard& card)
{
    const QString sql = "SELECT COUNT(*) FROM " + attendanceTable(card.semester) +
                        " WHERE NIS = ? AND Absen = ? AND Kelas = ? AND Pararel = ?";
    const auto days = [&](const char* reason) {
        return db.scalar(sql, {card.student.NIS, reason, card.student.Kelas, card.student.Pararel}).integer();
    };
    return {days("Sakit"), days("Ijin"), days("Alpa")};
}

std::optional<int> storedCount(const Value& count)
{
    return count.isNull() ? std::nullopt : std::optional(count.integer());
}

std::optional<Decision> decideAndStore(Database& db, const ReportCard& card, const Absences& absences)
{
    const StudentLedgers ledgers = BukaDataLegger(db, card);
    std::optional<Decision> decision = decide({
        .schoolClass = card.schoolClass,
        .Flag = storedCount(ledgers.Rapor["Flag"]),
        .Syarat = storedCount(ledgers.Rapor["Syarat"]),
        .advice = adviseProgrammes(db, card, ledgers),
        .daysAbsent = absences.Ijin + absences.Alpa,
        .HAREF = db.scalar("SELECT HAREF FROM AturanAbsen ORDER BY rowid").integer(),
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
        const Absences absences = countAbsences(db, card);
        return Appendix{.extracurriculars = readExtracurriculars(db, card),
                        .absences = absences,
                        .personality = personalityRemarks(db, card),
                        .decision = decideAndStore(db, card, absences)};
    });
}

} // namespace sorandi::reportcard
