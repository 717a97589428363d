#pragma once

#include "domain/subjects.h"
#include "platform/record.h"

#include <functional>

// Where the posting leaves a student's marks, for the ledgers and report cards that read them.

namespace sorandi {

/// The slot whose ledger columns hold a subject's marks: its own, but a language taught as "Keterampilan" has those
/// of "Bahasa Asing".
const SubjectSlot& postedSlot(const SubjectSlot& slot, const QString& Ekstensi);

/// Arts, physical education and skills have no concept mark.
bool hasConceptMark(const SubjectSlot& slot);

/// One student's rows of a semester's four aspect ledgers. A missing row has no value in any column.
struct AspectLedgers {
    Record UmumK;
    Record JurK;
    Record UmumP;
    Record JurP;

    /// `rowOf` finds the student's row in the table of that name.
    static AspectLedgers read(Semester semester, const std::function<Record(const QString& table)>& rowOf);

    Number conceptMean(const SubjectSlot& slot) const;
    Number practiceMean(const SubjectSlot& slot) const;
};

/// What a student's row of a competency table says of one KD.
struct PostedCompetency {
    int NoKD = 0;
    QString KD;
    Number mean;
    bool mastered = false;

    static PostedCompetency read(const Record& row, int NoKD);

    /// False while the KD has been judged neither way.
    bool isJudged() const;
};

} // namespace sorandi
