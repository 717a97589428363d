#pragma once

#include "domain/school_record.h"
#include "platform/record.h"

namespace sorandi::reportcard {

/// The register's rows that the identity page prints. A missing row has no value in any column.
struct StudentIdentity {
    SchoolRecord school;
    QString NoReg;
    Record student;
    Record home;
    Record schooling;
    Record father;
    Record mother;
    /// Whether someone other than the parents is in charge.
    bool hasGuardian = false;
    std::optional<Record> guardian;

    /// The mother's row for a fatherless child in her care, else the father's.
    const Record& parentsHome() const;
};

/// Reads the page, and issues the registration number to a student who has none; once issued it never changes.
/// No value, and no number, while the student's father is not recorded.
std::optional<StudentIdentity> prepareIdentity(Database& db, const QString& NIS);

} // namespace sorandi::reportcard
