/*
 * Judges a student against the criteria of three programmes and stores the outcome. Each call of
 * judge() compares concept means with targets and appends its columns to one shared list, which is
 * written in a single call at the end.
 */
#include "reportcard/appendix/advice.h"

#include "domain/columns.h"
#include "domain/streaming.h"

namespace sorandi::reportcard {
namespace {

ProgrammeFit judge(Database& db, Programme programme, const StudentLedgers& ledgers, Assignments& record)
{
    StreamingCriteria criteria = readStreamingCriteria(db, programme);
    // Unlike the streaming list, the card judges the language programme by Indonesian and English alone.
    std::erase_if(criteria.subjects,
                  [](const KeySubject& subject) { return subject.slot.NoMP == SubjectNumber::ForeignLanguage; });

    ProgrammeFit fit{.advised = true};
    std::vector<double> marks;
    for (const KeySubject& subject : criteria.subjects) {
        const Number mark = ledgers.conceptMean(subject.slot);
        const Number target = subject.target(criteria.mode);
        // Once false it stays false, but the loop goes on so that the margins of the remaining
        // subjects are recorded too.
        fit.advised = fit.advised && isAtLeast(mark, target);
        // A mark of 78 against a target of 75 gives 3; if either is missing, the column gets no
        // value.
        record.push_back({streamingMarginColumn(subject.slot), mark && target ? Number(*mark - *target) : Number()});
        if (mark)
            marks.push_back(*mark);
    }
    // With two marks for three key subjects the mean stays empty.
    if (marks.size() == criteria.subjects.size())
        fit.mean = mean(marks);
    record.push_back({programmeCode(programme), adviceText(fit.advised)});
    record.push_back({"selisih" + programmeCode(programme), fit.mean}); // Despite its name, not a margin.
    return fit;
}

} // namespace

ProgrammeAdvice adviseProgrammes(Database& db, const ReportCard& card, const StudentLedgers& ledgers)
{
    Assignments record;
    // Braced initialisers are evaluated in order, so `record` is filled for IPA, IPS and IPB in
    // turn.
    const ProgrammeAdvice advice{.IPA = judge(db, Programme::IPA, ledgers, record),
                                 .IPS = judge(db, Programme::IPS, ledgers, record),
                                 .IPB = judge(db, Programme::IPB, ledgers, record)};
    storeInPromotionRecord(db, card, record);
    return advice;
}

} // namespace sorandi::reportcard
