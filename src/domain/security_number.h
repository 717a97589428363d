#pragma once

#include "domain/school_record.h"

namespace sorandi {

/// Added to the typed PIN when it is first stored, so a stored PIN is never the 0 that means "none yet".
inline constexpr double pinOffset = 1373;

/// The two addends that every registration number carries, the older report card's own line too. Printed report
/// cards carry numbers made with them, so they must never change.
inline constexpr qint64 registrationAddends[] = {250'000, 4'817};

/// The sum of the digits among the first twelve characters of the school number.
int HitungJumlahDigitNDS(const QString& NDS);

/// The number that marks a student's report card as the school's own, in plain digits as `TND` stores it.
/// The security-number list and the report card's cover both give it by this one rule.
QString securityNumber(const QString& NIS, const SchoolRecord& school);

} // namespace sorandi
