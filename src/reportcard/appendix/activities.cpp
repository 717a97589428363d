/*
 * Collects a student's extracurricular results within the limits of two groups and two activities.
 * The named groups are narrowed to those with a mark in the student's ledgers, and each of these
 * brings the activities of the class with the student's average. Groups are cut to the limit
 * before their activities are looked up, while activities are counted only once they have a mean.
 */
#include "reportcard/appendix/activities.h"

#include "domain/tables.h"
#include "platform/database.h"

namespace sorandi::reportcard {
namespace {

constexpr std::size_t mostGroups = 2;
constexpr int mostActivities = 2;

std::vector<Subject> namedGroups(Database& db)
{
    std::vector<Subject> groups = allSubjects(db);
    // A group named "-" counts as unnamed. Whether any group is left here decides `offered`,
    // before the student's marks are looked at.
    std::erase_if(groups, [](const Subject& subject) { return !subject.isGroup() || subject.NamaMapel == "-"; });
    return groups;
}

/// The first of the groups in which the student has a concept or a practice mean.
std::vector<Subject> groupsTaken(Database& db, const ReportCard& card, std::vector<Subject> groups)
{
    const auto ledger = [&](TestType type) {
        const QString table = aspectLedger(LedgerSide::Eks, card.semester, type);
        // Should there be several rows, the lowest rowid wins. No row gives an empty Record, and a
        // value that is no number counts as 0 below.
        return db
            .first("SELECT * FROM " + table + " WHERE NIS = ? AND NoPeserta = ? ORDER BY rowid",
                   {card.student.NIS, card.student.NoPeserta})
            .value_or(Record());
    };
    const Records ledgers = {ledger(TestType::Concept), ledger(TestType::Practice)};
    std::erase_if(groups, [&](const Subject& group) {
        // Compared after rounding, so a mean that rounds to 0 does not count.
        return std::ranges::none_of(
            ledgers, [&](const Record& row) { return roundToEven(row[group.slot().code].number().value_or(0)) > 0; });
    });
    // Cut after the filter, so that a group the student has not taken uses up no place.
    groups.resize(std::min(groups.size(), mostGroups));
    return groups;
}

Number activityMean(Database& db, const ReportCard& card, const Activity& activity)
{
    // Scores of 0 are left out: 80, 0 and 90 average 85. With no positive score AVG is null, and
    // the caller skips the activity.
    const QString sql = "SELECT AVG(NilaiKomp) FROM " + scoreTable(card.schoolClass) +
                        " WHERE NilaiKomp > 0 AND NamaMP = ? AND NIS = ? AND NoPeserta = ?";
    return db.scalar(sql, {activity.NamaEksKul, card.student.NIS, card.student.NoPeserta}).number();
}

bool scoredUnderDuty(Database& db, const ReportCard& card, const Activity& activity)
{
    // Goes by KodeMP and accepts a score of 0, whereas the mean goes by NamaMP and needs positive
    // scores.
    const QString sql =
        "SELECT 1 FROM " + scoreTable(card.schoolClass) + " WHERE KodeMP = ? AND NIS = ? AND NoPeserta = ?";
    return db.exists(sql, {activity.KodeMP, card.student.NIS, card.student.NoPeserta});
}

} // namespace

Extracurriculars readExtracurriculars(Database& db, const ReportCard& card)
{
    const std::vector<Subject> groups = namedGroups(db);
    Extracurriculars table{.offered = !groups.empty()};
    int groupNumber = 0;
    int activityNumber = 0;
    for (const Subject& group : groupsTaken(db, card, groups)) {
        ++groupNumber; // Also for a group that has no activity in the class, and so no line.
        const std::vector<Activity> activities = activitiesOf(db, group.NamaMapel, card.schoolClass.code);
        if (activities.empty())
            continue;
        table.groups.push_back(
            {groupNumber, group.NamaMapel, subjectTarget(db, group.NoMP, card.schoolClass, card.semester)});
        for (const Activity& activity : activities) {
            const Number mean = activityMean(db, card, activity);
            if (!mean)
                continue;
            // The third activity with a mean ends the whole table. If the first group filled both
            // places, the second is already in the table and stays there without activities.
            if (++activityNumber > mostActivities)
                return table;
            table.groups.back().activities.push_back({activity.NamaEksKul, *mean, activity.SKBM,
                                                      activityNumber == 1 && scoredUnderDuty(db, card, activity)});
        }
    }
    return table;
}

} // namespace sorandi::reportcard
