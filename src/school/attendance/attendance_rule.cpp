#include "school/attendance/attendance_rule.h"

#include "platform/database.h"

namespace sorandi::school {

std::optional<AttendanceRule> readAttendanceRule(Database& db)
{
    const auto row = db.first("SELECT * FROM AturanAbsen ORDER BY rowid");
    if (!row)
        return std::nullopt;
    const auto whole = [&](const char* column) { return roundToEven((*row)[column].number().value_or(0)); };
    return AttendanceRule{whole("MAX"), whole("HAREF")};
}

AttendanceRule storeAttendanceRule(Database& db, int percentage, double schoolDays)
{
    // The order of the operations decides the halves: 14 % of 175 comes out just above 24.5, and so gives 25.
    const AttendanceRule rule{percentage, roundToEven(percentage / 100.0 * schoolDays)};
    const Assignments row = {{"MAX", rule.MAX}, {"HAREF", rule.HAREF}};
    db.transaction([&] {
        if (db.update("AturanAbsen", row, "1") == 0)
            db.insert("AturanAbsen", row);
    });
    return rule;
}

} // namespace sorandi::school
