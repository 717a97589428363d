/*
 * Checks that the next code of a series follows the highest one stored in its table, not the
 * number of rows, and that there is none once the last number is taken.
 */
#include "domain/codes.h"
#include "support/new_database.h"

namespace sorandi {
namespace {

using Codes = NewDatabaseTest;

TEST_F(Codes, FollowTheHighestPresentUntilTheSeriesIsUsedUp)
{
    const struct {
        CodeSeries series;
        QStringList present;
        std::optional<QString> next;
    } cases[] = {
        {subjectDutyCodes, {}, "MP00001"},
        {subjectDutyCodes, {"MP00999", "MP00002"}, "MP01000"},
        {subjectDutyCodes, {"MP09999"}, std::nullopt},
        {staffDutyCodes, {"BK09998"}, "BK09999"},
        {fatherCodes, {"OT09999999"}, std::nullopt},
        {motherCodes, {"IB09999998"}, "IB09999999"},
    };
    // Rows of earlier cases stay in the database, so the cases of one series must run upwards:
    // MP00999 is still there when MP09999 arrives.
    for (const auto& [series, present, next] : cases) {
        for (const QString& code : present)
            db.insert(series.table, {{series.column, code}});
        EXPECT_EQ(nextCode(db, series), next);
    }
}

} // namespace
} // namespace sorandi
