/*
 * Turns SQLite result codes into failures with Indonesian text, sorts failures by their numbers,
 * and shows them to the user. One table of explanations serves two ends: engineFailure puts its
 * text before the engine's words, and concernsTheFile takes a code that has an entry there for a
 * fault of the file. A case added to the table therefore changes both.
 */
#include "platform/failure.h"

#include "platform/messages.h"

#include <sqlite3.h>

namespace sorandi {
namespace {

/// What a teacher can do something about, put before the engine's own words.
QString explanation(int code)
{
    // The low byte of an extended code is its primary code: SQLITE_IOERR_READ is 266, and 266 &
    // 0xff is 10, SQLITE_IOERR.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "File database sedang dipakai oleh program lain. Cobalah sekali lagi.";
    case SQLITE_FULL:
        return "Disk sudah penuh.";
    case SQLITE_READONLY:
        return "File database hanya dapat dibaca.";
    case SQLITE_IOERR:
        return "File database tidak dapat dibaca atau ditulis.";
    case SQLITE_CANTOPEN:
        return "File database tidak dapat dibuka.";
    case SQLITE_CORRUPT:
        return "File database rusak.";
    case SQLITE_NOTADB:
        return "File ini bukan database Sorandi, atau rusak, atau password database salah.";
    default:
        return {};
    }
}

} // namespace

DatabaseFailure engineFailure(int code, const QString& engineText)
{
    const QString plain = explanation(code);
    return DatabaseFailure(plain.isEmpty() ? engineText : plain + " (" + engineText + ")", code);
}

DatabaseFailure damagedFile(const QString& engineText)
{
    return engineFailure(SQLITE_CORRUPT, engineText);
}

bool concernsTheFile(const Failure& failure)
{
    // The type is tested first, since the number of another Failure, 1 by default, is no SQLite
    // code.
    return dynamic_cast<const DatabaseFailure*>(&failure) && !explanation(failure.number()).isEmpty();
}

bool DatabaseFailure::isBusy() const
{
    const int primaryCode = number() & 0xff;
    return primaryCode == SQLITE_BUSY || primaryCode == SQLITE_LOCKED;
}

bool DatabaseFailure::isDuplicateKey() const
{
    // Compared whole, because the low byte, SQLITE_CONSTRAINT, would also fit a broken NOT NULL or
    // foreign key rule.
    return number() == SQLITE_CONSTRAINT_PRIMARYKEY || number() == SQLITE_CONSTRAINT_UNIQUE;
}

void TampilkanErrorData(const Failure& failure, const QString& situation)
{
    // A situation replaces the text of a DatabaseFailure only; a plain Failure keeps its number
    // and description even when one is given.
    if (dynamic_cast<const RowGone*>(&failure))
        showInformation(failure.description(), "Data Tidak ditemukan");
    else if (dynamic_cast<const DatabaseFailure*>(&failure) && !situation.isEmpty())
        showInformation(situation, "Data Error");
    else
        showInformation("Error Number " + QString::number(failure.number()) + " " + failure.description(),
                        "Data Error");
}

} // namespace sorandi
