#pragma once

#include "domain/roster.h"

// Every student owns a row in each of the 66 result tables. The other areas only fill these rows and never add one,
// so the three actions that make a student known keep them in step with the register.

namespace sorandi::students {

/// After a save in the register: gives the rows the student's class and group, and adds those that are missing.
/// With `newClass` the competency rows start afresh, which is all that clears the KD values of the grade before.
void relabelRows(Database& db, const Student& student, bool newClass);

/// Class coding: writes the exam number into the rows of the student's class, group and year, and takes the marks
/// of posting and assessment off them. Their values stay.
void codeRows(Database& db, const Student& student);

/// A transfer-in: writes the exam number, and nothing else, into the rows that the student has.
void numberRows(Database& db, const Student& student);

/// A leaver's rows stay, under the exam number "EX", so that whoever gets the number next cannot post into them.
void TandaiKeluar(Database& db, const QString& NIS);

/// Deletes the rows, in the tables of earlier editions too.
void purgeRows(Database& db, const QString& NIS);

/// Deletes every row of the NIS in each of the tables.
void deleteRows(Database& db, const QStringList& tables, const QString& NIS);

} // namespace sorandi::students
