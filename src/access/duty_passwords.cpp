#include "access/duty_passwords.h"

#include "platform/database.h"

namespace sorandi::access {
namespace {

/// Puts the names of that kind of duty in place of {passwords}, {duties} and {code}.
QString statement(DutyKind kind, QString sql)
{
    const CodeSeries& series = dutyCodeSeries(kind);
    return sql.replace("{passwords}", kind == DutyKind::Subject ? "matapelpwd" : "mataBKpwd")
        .replace("{duties}", series.table)
        .replace("{code}", series.column);
}

/// Returns false when the code has no password to replace.
bool replacePassword(Database& db, DutyKind kind, const QString& code, const QString& password)
{
    return db.execute(statement(kind, "UPDATE {passwords} SET {code} = ?1, Password = ?2 WHERE {code} = ?1"),
                      {code.trimmed(), password.trimmed()}) > 0;
}

} // namespace

const CodeSeries& dutyCodeSeries(DutyKind kind)
{
    return kind == DutyKind::Subject ? subjectDutyCodes : staffDutyCodes;
}

void setDutyPassword(Database& db, DutyKind kind, const QString& code, const QString& password)
{
    db.transaction([&] {
        if (!replacePassword(db, kind, code, password))
            db.execute(statement(kind, "INSERT INTO {passwords} ({code}, Password) VALUES (?, ?)"),
                       {code.trimmed(), password.trimmed()});
    });
}

PasswordChange changeDutyPassword(Database& db, DutyKind kind, const QString& code, const QString& oldPassword,
                                  const QString& newPassword)
{
    return db.transaction([&] {
        const auto row = db.first(
            statement(kind, "SELECT Password FROM {passwords} WHERE {code} = ? ORDER BY rowid DESC"), {code.trimmed()});
        if (!row)
            return PasswordChange::NothingToChange;
        if ((*row)["Password"].text() != oldPassword.trimmed())
            return PasswordChange::WrongOldPassword;
        replacePassword(db, kind, code, newPassword);
        return PasswordChange::Changed;
    });
}

void discardUnusedPassword(Database& db, DutyKind kind, const QString& code)
{
    db.execute(statement(kind, "DELETE FROM {passwords} "
                               "WHERE {code} = ?1 AND NOT EXISTS (SELECT 1 FROM {duties} WHERE {code} = ?1)"),
               {code});
}

std::vector<DutyPassword> dutyPasswords(Database& db, DutyKind kind)
{
    const QString sql = statement(kind, "SELECT {code} AS code, NamaGuru, Password "
                                        "FROM {passwords} JOIN {duties} USING ({code}) ORDER BY {code}");
    std::vector<DutyPassword> found;
    for (const Record& row : db.select(sql))
        found.push_back({row["code"].text(), row["NamaGuru"].text(), row["Password"].text()});
    return found;
}

} // namespace sorandi::access
