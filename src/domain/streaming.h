#pragma once

#include "domain/subjects.h"

// What a student of grade 10 must reach to be advised into a programme. The streaming window sets these criteria;
// its list and the report card both judge by them.

namespace sorandi {

inline constexpr Programme allProgrammes[] = {Programme::IPA, Programme::IPS, Programme::IPB};

/// "IPA", "IPS" or "IPB"; also the column of `Rapor` that holds the advice.
QString programmeCode(Programme programme);

/// The advice as it is stored and printed: "Disarankan" or "-".
QString adviceText(bool advised);

/// Which targets a programme is judged by, as `NoMP` of its streaming table stores it.
enum class StreamingMode {
    Mastery = 1,   ///< `TargetSKBM`, derived from the tests of grade 10.
    Selection = 2, ///< `TargetSeleksi`, set by the school.
};

/// A row of a streaming table: one of the three subjects that a programme is judged by.
struct KeySubject {
    SubjectSlot slot;
    Number TargetSKBM;
    Number TargetSeleksi;

    /// Without a mode the target counts as 0.
    Number target(std::optional<StreamingMode> mode) const;
};

struct StreamingCriteria {
    /// No value when the table holds neither mode.
    std::optional<StreamingMode> mode;
    /// In the order of keySubjectCodes(). A subject whose row is missing has no targets.
    std::vector<KeySubject> subjects;
};

/// The ledger codes of a programme's key subjects: Fis, Kim, Bio; Geo, Eko, Sos; or Ind, Eng, Asg.
QStringList keySubjectCodes(Programme programme);

StreamingCriteria readStreamingCriteria(Database& db, Programme programme);

} // namespace sorandi
