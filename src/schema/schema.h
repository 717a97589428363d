#pragma once

#include "platform/database.h"

namespace sorandi {

/// Makes the file of a new school, with every table, index and first row. On failure no file is left.
Database createSchoolDatabase(const QString& path, const QString& password);

/// Adds the table `AturanAbsen`, still without its row, to an older file that lacks it.
void createAttendanceRuleTable(Database& db);

} // namespace sorandi
