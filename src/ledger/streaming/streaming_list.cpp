/*
 * Judges one group against the targets of a programme and records each verdict while the list is
 * being built. The targets are read once; then each student's ledger row yields the values in
 * key-subject order, the two vectors are compared position by position, and the advice is stored
 * before the next student is read. All of it runs in one transaction, so the returned list and the
 * stored advice belong together.
 */
#include "ledger/streaming/streaming_list.h"

#include "domain/tables.h"
#include "ledger/streaming/streaming_criteria.h"
#include "ledger/student_rows.h"

namespace sorandi::ledger {
namespace {

std::vector<Number> AmbilSyarat(Database& db, Programme programme, StreamingMode mode)
{
    const StreamingCriteria criteria = readStreamingCriteria(db, programme);
    std::vector<Number> targets;
    for (const KeySubject& subject : criteria.subjects)
        targets.push_back(subject.target(mode));
    return targets;
}

std::vector<Number> keyValues(const Record& ledgerRow, Programme programme)
{
    std::vector<Number> values;
    for (const QString& code : keySubjectCodes(programme))
        values.push_back(ledgerRow[code].number());
    return values;
}

void storeAdvice(Database& db, Programme programme, const Candidate& candidate)
{
    // The advice goes into the column named after the programme, so advice for the other
    // programmes stays as it is. Without a promotion record nothing is stored, yet the student
    // remains on the list.
    if (const auto record = presentRow(db, "Rapor", candidate.student))
        db.update("Rapor", {{programmeCode(programme), adviceText(candidate.advised)}}, "rowid = ?",
                  {(*record)["rowid"]});
}

} // namespace

bool TentukanSaran(const std::vector<Number>& values, const std::vector<Number>& targets)
{
    // Vectors of unequal length are never equal, so a value without a target fails too. 70, 65, 80
    // against 70, 66, 75 fails at the second subject, however high the third is.
    return std::ranges::equal(values, targets, isAtLeast);
}

bool TentukanSaranRerata(const std::vector<Number>& values, const std::vector<Number>& targets)
{
    const auto allGiven = [](const std::vector<Number>& numbers) {
        return std::ranges::all_of(numbers, [](Number number) { return number.has_value(); });
    };
    if (!allGiven(values) || !allGiven(targets))
        return false;
    return isAtLeast(meanOf(values), meanOf(targets));
}

StreamingList prepareStreamingList(Database& db, const StreamingSelection& selection)
{
    return db.transaction([&] {
        StreamingList list{readSchoolRecord(db), selection, AmbilSyarat(db, selection.programme, selection.mode), {}};
        for (const Student& student : studentsOfGroup(db, streamedClass, selection.Pararel)) {
            const auto ledgerRow = presentRow(db, semesterLedger(selection.semester), student);
            // Such a student is left off the list, and advice stored earlier is not touched.
            if (!ledgerRow)
                continue;
            const std::vector<Number> values = keyValues(*ledgerRow, selection.programme);
            list.candidates.push_back({student, values, TentukanSaran(values, list.targets)});
            storeAdvice(db, selection.programme, list.candidates.back());
        }
        return list;
    });
}

} // namespace sorandi::ledger
