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

/// The tables of the earlier editions, and the columns that they add to live tables of the same name.
Tables editionTables();

/// The layout of a score table, `NilaiTes1` to `NilaiTes7`, under another name.
Table scoreTableDefinition(const QString& name);
/// The layout of a competency table, `KFIS`, under another name.
Table competencyTableDefinition(const QString& name);

/// Every table of a school's file, each once: two definitions of one name become one table with the columns of both.
Tables allTables();

void insertFirstRows(Database& db);

} // namespace sorandi::schema
