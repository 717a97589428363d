/*
 * Stores, changes and lists the passwords of both kinds of duty with the same SQL. Each kind has
 * its own tables and code column, which statement() writes into a template, while codes and
 * passwords travel as bound values. The writing functions trim both and run in a transaction, so a
 * check and the write that depends on it stay together.
 */
#include "access/duty_passwords.h"

#include "platform/database.h"

namespace sorandi::access {
namespace {

/// Puts the names of that kind of duty in place of {passwords}, {duties} and {code}.
QString statement(DutyKind kind, QString sql)
{
    // Table and column names cannot be bound to a "?", so they are put into the text. They come
    // from fixed names and the code series, not from user input.
    const CodeSeries& series = dutyCodeSeries(kind);
    return sql.replace("{passwords}", kind == DutyKind::Subject ? "matapelpwd" : "mataBKpwd")
        .replace("{duties}", series.table)
        .replace("{code}", series.column);
}

} // namespace

const CodeSeries& dutyCodeSeries(DutyKind kind)
{
    return kind == DutyKind::Subject ? subjectDutyCodes : staffDutyCodes;
}

void setDutyPassword(Database& db, DutyKind kind, const QString& code, const QString& password)
{
    // Deleting first makes the insert work whether or not the code had a password. The transaction
    // keeps a failed insert from leaving the duty with none.
    db.transaction([&] {
        db.execute(statement(kind, "DELETE FROM {passwords} WHERE {code} = ?"), {code.trimmed()});
        db.execute(statement(kind, "INSERT INTO {passwords} ({code}, Password) VALUES (?, ?)"),
                   {code.trimmed(), password.trimmed()});
    });
}

bool setFirstSubjectPassword(Database& db, const QString& KodeMP, const QString& password)
{
    return db.transaction([&] {
        // Checked inside the transaction, so that a password stored since the caller last looked
        // is not joined by a second row.
        if (!awaitsFirstPassword(db, KodeMP))
            return false;
        db.execute("INSERT INTO matapelpwd (KodeMP, Password) VALUES (?, ?)", {KodeMP.trimmed(), password.trimmed()});
        return true;
    });
}

PasswordChange changeDutyPassword(Database& db, DutyKind kind, const QString& code, const QString& oldPassword,
                                  const QString& newPassword)
{
    return db.transaction([&] {
        // If a code has several rows, the newest one counts. With "a" stored before "b", the old
        // password must be "b", and the UPDATE below then sets both rows to the new one.
        const auto row = db.first(
            statement(kind, "SELECT Password FROM {passwords} WHERE {code} = ? ORDER BY rowid DESC"), {code.trimmed()});
        if (!row)
            return PasswordChange::NothingToChange;
        // The comparison is case-sensitive, and blanks around the typed password do not count.
        if ((*row)["Password"].text() != oldPassword.trimmed())
            return PasswordChange::WrongOldPassword;
        db.execute(statement(kind, "UPDATE {passwords} SET Password = ? WHERE {code} = ?"),
                   {newPassword.trimmed(), code.trimmed()});
        return PasswordChange::Changed;
    });
}

std::vector<DutyPassword> dutyPasswords(Database& db, DutyKind kind)
{
    // The join drops passwords whose duty is gone as well as duties without a password.
    const QString sql = statement(kind, "SELECT {code} AS code, NamaGuru, Password "
                                        "FROM {passwords} JOIN {duties} USING ({code}) ORDER BY {code}");
    std::vector<DutyPassword> found;
    for (const Record& row : db.select(sql))
        found.push_back({row["code"].text(), row["NamaGuru"].text(), row["Password"].text()});
    return found;
}

} // namespace sorandi::access
