#pragma once

#include "platform/database.h"

// The care of the database file and of its registers that the earlier editions offered as tools of their own.

namespace sorandi::editions {

/// Gives every empty value a stored one, in one transaction: a whole number becomes 0, a text (not a date) without a
/// value or of blanks only becomes one blank. Dates, real numbers, the counts that must stay uncounted, the subject
/// competency tables and the engine's own tables keep what they hold. A second run changes nothing.
void cleanDatabase(Database& db);

/// Adds one row for each student of the register to `table`, in the order of the exam numbers: NIS, NoPeserta, Nama
/// (the full name), Kelas and Pararel, in one transaction. The name stands in the statement as a name, whatever it
/// holds, so the engine itself refuses one that is no table, and nothing is stored then.
void IsiTabelSiswa(Database& db, const QString& table);

/// Writes `source`, compacted and under the program's key, into `target`, which must not exist yet. The new file
/// gets its name only once it is whole and has passed the integrity check; `source` stays as it is. A damaged page of
/// `source`, or a new file that fails the check, is said to be a damaged file. The drafts that stopped compactions
/// into `target` left behind are removed first, unless one is locked.
void compactDatabase(const QString& source, const QString& password, const QString& target);

/// Rebuilds the file in place, in one transaction of the engine, and then checks its integrity. The program's own
/// file is rebuilt through `program`, its open connection.
void repairDatabase(const QString& path, const QString& password, Database& program);

/// Copies each father's count of children in care to his wife and marks him "OK", in one transaction. A father,
/// guardian or mother in charge keeps the role that the parents' clean-up goes by, and a mother in charge her count.
/// False when there is no father or guardian.
bool completeParentRecords(Database& db);

} // namespace sorandi::editions
