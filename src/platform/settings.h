#pragma once

#include <QString>

// The user's settings: INI files, readable by their owner only, in `sorandi/` of the configuration folder, or in the
// folder that SORANDI_SETTINGS_DIR names. A file that cannot be read or written is a Failure.

namespace sorandi {

/// Empty until a database has been chosen.
QString storedDatabasePath();
void storeDatabasePath(const QString& path);

/// The key of the database file. No window sets it: a school that wants its own types it into the settings file.
QString PasswordDatabase();

/// The key of a database file of the earlier edition, which the semester-2 update opens.
QString earlierEditionPassword();

bool showTipsAtStartup();
void storeShowTipsAtStartup(bool show);

} // namespace sorandi
