#pragma once

#include "schema/table.h"

// What a new database is made of; each function has the file of its name.

namespace sorandi::schema {

/// The school, its subjects, teachers, duties and passwords.
Tables schoolTables();
/// Among the school's tables, but also added alone to an older file.
Table attendanceRuleTable();
/// Students, parents, alumni, absences and behaviour notes.
Tables registerTables();
/// Indicator analysis, test plans and scores.
Tables assessmentTables();
/// The tables with a row for every student: competencies, ledgers and report-card records.
Tables resultTables();

void insertFirstRows(Database& db);

} // namespace sorandi::schema
