#include "platform/failure.h"

#include "platform/messages.h"

#include <sqlite3.h>

namespace sorandi {

bool DatabaseFailure::isBusy() const
{
    const int primaryCode = number() & 0xff;
    return primaryCode == SQLITE_BUSY || primaryCode == SQLITE_LOCKED;
}

bool DatabaseFailure::isDuplicateKey() const
{
    return number() == SQLITE_CONSTRAINT_PRIMARYKEY || number() == SQLITE_CONSTRAINT_UNIQUE;
}

void TampilkanErrorData(const Failure& failure, const QString& situation)
{
    if (dynamic_cast<const RowGone*>(&failure))
        showInformation(failure.description(), "Data Tidak ditemukan");
    else if (dynamic_cast<const DatabaseFailure*>(&failure) && !situation.isEmpty())
        showInformation(situation, "Data Error");
    else
        showInformation("Error Number " + QString::number(failure.number()) + " " + failure.description(),
                        "Data Error");
}

} // namespace sorandi
