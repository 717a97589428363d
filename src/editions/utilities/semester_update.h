#pragma once

#include "platform/database.h"

#include <functional>

// The update of a database file of the earlier edition for the second semester: the competency workbooks, the new
// columns of the test headers and the subjects' competency tables. A second run changes no stored value.

namespace sorandi::editions {

/// What the update tells its user as it goes, and how far it has come, out of 350; -1 changes the status alone.
struct UpdateReporting {
    std::function<void(const QString& text)> tell;
    std::function<void(int done, const QString& status)> progress = [](int, const QString&) {};
    /// How far the current competency table has come, out of 100.
    std::function<void(int done)> tableProgress = [](int) {};
};

/// The file is opened under `password` and is never created. A failure to open it is thrown, after the import of
/// each workbook has been told to fail; every later failure is told and the update goes on. The workbooks
/// "KompetensiDasar.xls" and "Kompetensi.xls" are opened by their bare names, so from the program's current working
/// folder (whatever their letter case), not from beside the database: they come with the update, not with the school.
void updateForSemesterTwo(const QString& path, const QString& password, const UpdateReporting& reporting);

} // namespace sorandi::editions
