/*
 * Finds a student's posted marks: which slot's column holds them, which of four ledgers to read,
 * and what a competency row says of one KD. Callers supply the rows, so nothing here queries the
 * database.
 */
#include "domain/posted_marks.h"

#include "domain/columns.h"
#include "domain/tables.h"

namespace sorandi {
namespace {

/// The posting fills the column that does not apply with "-" or a blank.
bool namesCompetency(const QString& text)
{
    return !text.isEmpty() && text != "-" && text != " ";
}

} // namespace

const SubjectSlot& postedSlot(const SubjectSlot& slot, const QString& Ekstensi)
{
    // Both conditions are needed: other skills keep their own slot, and so do all other subjects.
    const bool isLanguage = slot.NoMP == SubjectNumber::Skills && isLanguageSkill(Ekstensi);
    return subjectSlot(isLanguage ? SubjectNumber::ForeignLanguage : slot.NoMP);
}

bool hasConceptMark(const SubjectSlot& slot)
{
    using namespace SubjectNumber;
    return slot.NoMP != Arts && slot.NoMP != PhysicalEducation && slot.NoMP != Skills;
}

AspectLedgers AspectLedgers::read(Semester semester, const std::function<Record(const QString&)>& rowOf)
{
    return {.UmumK = rowOf(aspectLedger(LedgerSide::Umum, semester, TestType::Concept)),
            .JurK = rowOf(aspectLedger(LedgerSide::Jur, semester, TestType::Concept)),
            .UmumP = rowOf(aspectLedger(LedgerSide::Umum, semester, TestType::Practice)),
            .JurP = rowOf(aspectLedger(LedgerSide::Jur, semester, TestType::Practice))};
}

Number AspectLedgers::conceptMean(const SubjectSlot& slot) const
{
    // The slot's side picks the ledger and its code the column. A missing row or mark gives no
    // value rather than 0.
    return (slot.side == LedgerSide::Umum ? UmumK : JurK)[slot.code].number();
}

Number AspectLedgers::practiceMean(const SubjectSlot& slot) const
{
    return (slot.side == LedgerSide::Umum ? UmumP : JurP)[slot.code].number();
}

PostedCompetency PostedCompetency::read(const Record& row, int NoKD)
{
    // The mastered column is tried first. If it holds only a filler, KD comes from the other
    // column; if that is a filler too, isJudged() is false. So `mastered` being false does not by
    // itself mean that the KD was judged as not mastered.
    const bool mastered = namesCompetency(row[masteredColumn(NoKD)].text());
    return {.NoKD = NoKD,
            .KD = row[mastered ? masteredColumn(NoKD) : notMasteredColumn(NoKD)].text(),
            .mean = row[competencyMeanColumn(NoKD)].number(),
            .mastered = mastered};
}

bool PostedCompetency::isJudged() const
{
    return namesCompetency(KD);
}

} // namespace sorandi
