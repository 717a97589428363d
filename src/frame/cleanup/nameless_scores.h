#pragma once

#include "platform/database.h"

// Score rows that belong to nobody: an import leaves them for exam numbers that match no student of the class.

namespace sorandi::frame {

/// The codes of a subject's tests, in table order.
QStringList testCodesOf(Database& db, const QString& NamaMP);

enum class ScoreCleaning { Deleted, NoneFound, UnknownClass };

/// Deletes the test's rows without a name from the class's score table. Whatever is chosen, the rows of grade 10
/// that have no NIS go too, those of other tests included.
ScoreCleaning deleteNamelessScores(Database& db, const QString& KodeTes, const QString& Kelas);

} // namespace sorandi::frame
