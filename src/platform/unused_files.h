#pragma once

#include <QString>

// Files that a database connection may still be using, left behind by a program that was stopped.

namespace sorandi {

/// Deletes a database file and its journal, but only when the engine can take an exclusive lock on the file at once,
/// without waiting: a file that a connection holds, here or on another computer, stays. True when it is gone.
/// The file is not read, so it may be half written or under any key.
bool removeUnusedDatabaseFile(const QString& path);

} // namespace sorandi
