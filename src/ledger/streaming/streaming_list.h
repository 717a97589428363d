#pragma once

#include "domain/roster.h"
#include "domain/school_record.h"
#include "domain/streaming.h"

#include <QDate>

namespace sorandi::ledger {

/// Which group of grade 10 is judged for which programme, and who signs the list when.
struct StreamingSelection {
    Programme programme;
    /// The list goes by this, whichever mode is stored.
    StreamingMode mode;
    QString Pararel;
    Semester semester;
    Teacher homeroomTeacher;
    QDate date;
};

struct Candidate {
    Student student;
    /// From the semester ledger, one for each key subject.
    std::vector<Number> values;
    bool advised = false;
};

struct StreamingList {
    SchoolRecord school;
    StreamingSelection selection;
    /// One for each key subject.
    std::vector<Number> targets;
    /// The students who have a ledger row, by exam number.
    std::vector<Candidate> candidates;
};

/// A student is advised into a programme when every value reaches its target.
bool TentukanSaran(const std::vector<Number>& values, const std::vector<Number>& targets);

/// An older advice, which nothing asks for: the mean of the values against the mean of the targets. A missing value
/// or target fails it, as it fails every comparison.
bool TentukanSaranRerata(const std::vector<Number>& values, const std::vector<Number>& targets);

/// What "&Cetak" does before it prints: judges the group and stores each advice in the student's promotion record.
StreamingList prepareStreamingList(Database& db, const StreamingSelection& selection);

} // namespace sorandi::ledger
