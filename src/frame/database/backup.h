#pragma once

#include <QString>

namespace sorandi::frame {

/// A file on a network share is backed up by whoever keeps the share, not by each computer that opens it.
bool isNetworkPath(const QString& path);

bool FileBelumAda(const QString& path);

/// The first free name of today's six beside the database; empty when all are taken.
QString proposedBackup(const QString& FileDatabase);

/// Copies the database as it stands between two transactions. The copy gets its name only once it is complete.
void copyDatabase(const QString& FileDatabase, const QString& password, const QString& target);

} // namespace sorandi::frame
