#pragma once

#include "domain/roster.h"

// The student whose report card or cover is printed.

namespace sorandi::reportcard {

struct CardHolder {
    Student student;
    QString NoReg;    ///< The registration number, which the cover's identity page issues.
    QString guardian; ///< Who signs for the family; empty when nobody is recorded.
    QString religion;
};

/// No value for a student who is not in the register.
std::optional<CardHolder> findCardHolder(Database& db, const QString& NIS);

/// A student who has left the register meanwhile is a Failure.
CardHolder readCardHolder(Database& db, const QString& NIS);

/// Whether `dataprisiswa.TND` holds a registration number. No report card is printed without one.
bool isRegistered(const QString& NoReg);

} // namespace sorandi::reportcard
