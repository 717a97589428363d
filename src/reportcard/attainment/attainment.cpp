/*
 * Collects, for each row of the card, the competencies with a judged result. The rows come from
 * cardRows(); each leads to a competency table, the student's posted record in it, and a target
 * looked up per competency. All these queries run inside one db.snapshot() call.
 */
#include "reportcard/attainment/attainment.h"

#include "domain/columns.h"
#include "domain/posted_marks.h"
#include "domain/tables.h"
#include "platform/database.h"

namespace sorandi::reportcard {
namespace {

// A shared row may have turned into the foreign language, whose results lie in that subject's own
// table. In class 10 a shared row with neither name has no table, and competenciesOf() then
// returns an empty list before querying.
std::optional<QString> competencyTableOf(const CardRow& row, Programme programme)
{
    if (row.sharedWithLanguage && row.subject.NamaMapel == "Bahasa Asing")
        return competencyTable(subjectSlot(SubjectNumber::ForeignLanguage));
    if (row.sharedWithLanguage && programme == Programme::None && row.subject.firstLine != "Keterampilan")
        return std::nullopt;
    return competencyTable(row.slot);
}

// AVG over no matching standards is NULL in SQL, so a KD may come without a target.
Number competencyTarget(Database& db, const RowSubject& subject, const QString& KD)
{
    return db
        .scalar("SELECT AVG(TargetSKBM) FROM SKBM WHERE NamaMP = ? AND UraianKD = ? AND Kelas = ?",
                {subject.NamaMapel, KD, subject.analysisClass})
        .number();
}

std::vector<CompetencyResult> competenciesOf(Database& db, const ReportCard& card, const CardRow& row)
{
    const std::optional<QString> table = competencyTableOf(row, card.schoolClass.programme);
    if (!table)
        return {};
    const Student& student = card.student;
    const Record posted =
        db.first("SELECT * FROM " + *table + " WHERE NIS = ? AND NoPeserta = ? AND Kelas = ? AND TA = ?",
                 {student.NIS, student.NoPeserta, student.Kelas, KodeTA})
            .value_or(Record());
    // An empty Record replaces a missing one, so this test covers both that and a posting not
    // marked OK.
    if (posted["TND"] != "OK")
        return {};

    std::vector<CompetencyResult> competencies;
    // Unjudged numbers are skipped, not taken as the end, so gaps between them do no harm.
    for (int NoKD = 1; NoKD <= maxCompetencies; ++NoKD) {
        const auto competency = PostedCompetency::read(posted, NoKD);
        if (competency.isJudged())
            competencies.push_back({competency.KD, competencyTarget(db, row.subject, competency.KD), competency.mean,
                                    competency.mastered});
    }
    return competencies;
}

} // namespace

std::vector<SubjectAttainment> readAttainment(Database& db, const ReportCard& card)
{
    return db.snapshot([&] {
        std::vector<SubjectAttainment> subjects;
        for (const CardRow& row : cardRows(db, card.schoolClass, card.semester))
            subjects.push_back({row, competenciesOf(db, card, row)});
        return subjects;
    });
}

} // namespace sorandi::reportcard
