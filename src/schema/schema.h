#pragma once

#include "platform/database.h"
#include "schema/table.h"

namespace sorandi {

/// Makes the file of a new school, with every table, index and first row. On failure no file is left.
Database createSchoolDatabase(const QString& path, const QString& password);

/// Adds the table `AturanAbsen`, still without its row, to an older file that lacks it.
void createAttendanceRuleTable(Database& db);

/// Gives a file every table and column that a new one has, in one transaction, and touches no stored value: a column
/// added to a table with rows starts with its default, or with no value. A file that lacks nothing needs no lock and
/// may be read-only. Returns how many tables and columns it added.
///
/// A file that is known to lack nothing keeps a stamp of that in its header, which spares the next start the reading
/// of every table's columns for as long as no table or column of the file is changed. A new file has it from the
/// start; a file that lacks nothing gets it when it can be written at once, and a completed file with its completion.
int completeSchoolDatabase(Database& db);
/// The same with the definitions of every table (`schema::allTables()`) gathered already, which the start-up does
/// while the file opens.
int completeSchoolDatabase(Database& db, const schema::Tables& tables);

/// Gives a file that the engine has just written anew from another, as a compaction does, a stamp of its own. Its
/// count of changes starts afresh, so the stamp taken over from its source could vouch for it at a count at which
/// the source lacked nothing, whatever the source has lost since. It is stamped if it lacks nothing, and otherwise
/// left to be read and completed at its first start. Nothing else of it is changed.
void stampCopy(Database& copy);

} // namespace sorandi
