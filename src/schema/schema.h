#pragma once

#include "platform/database.h"

namespace sorandi {

/// Makes the file of a new school, with every table, index and first row. On failure no file is left.
Database createSchoolDatabase(const QString& path, const QString& password);

/// Adds the table `AturanAbsen`, still without its row, to an older file that lacks it.
void createAttendanceRuleTable(Database& db);

/// Gives a file every table and column that a new one has, in one transaction, and touches no stored value: a column
/// added to a table with rows starts with its default, or with no value. A file that lacks nothing is only read, so
/// it needs no lock and may be read-only. Returns how many tables and columns it added.
int completeSchoolDatabase(Database& db);

} // namespace sorandi
