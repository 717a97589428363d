/*
 * Checks the passwords of subject duties, staff duties and the administrator, and stores the
 * administrator's. Duty passwords are compared with the text in their tables, the administrator's
 * with two hashes held in one column. The functions share nothing but the database. A change of
 * administrator passes through the same check as a login before the row is replaced.
 */
#include "access/passwords.h"

#include "platform/database.h"
#include "platform/password_hash.h"

namespace sorandi::access {
namespace {

/// What `tblAdmin.Pwd` holds: two hashes with a blank between them.
struct AdministratorHashes {
    QString asTyped;    ///< This one alone lets anyone in.
    QString caseFolded; ///< Only tells a wrong letter case from a wrong password.

    static AdministratorHashes of(const QString& password)
    {
        return {hashPassword(password), hashPassword(password.toCaseFolded())};
    }
    // Neither hash may contain a blank: "h1 h2" splits into "h1" and "h2", and text without a
    // blank leaves `caseFolded` empty.
    static AdministratorHashes read(const QString& Pwd) { return {Pwd.section(' ', 0, 0), Pwd.section(' ', 1, 1)}; }

    QString text() const { return asTyped + ' ' + caseFolded; }
};

std::optional<Record> administratorRow(Database& db)
{
    return db.first("SELECT NIP, Pwd FROM tblAdmin ORDER BY rowid DESC");
}

QString holderOfStaffDuty(Database& db, const QString& KodeBK)
{
    // Of several rows with this code, the one with the lowest rowid gives the name.
    return db.scalar("SELECT NamaGuru FROM mataBK WHERE KodeBK = ? ORDER BY rowid", {KodeBK}).text();
}

} // namespace

bool opensSubjectDuty(Database& db, const QString& KodeMP, const QString& typed)
{
    if (typed.trimmed().isEmpty())
        return false;
    // The row with the highest rowid decides, so an earlier password for the same code does not
    // count.
    const auto row = db.first("SELECT Password FROM matapelpwd WHERE KodeMP = ? ORDER BY rowid DESC", {KodeMP});
    return row ? (*row)["Password"].text() == typed : !db.exists("SELECT 1 FROM matapel WHERE KodeMP = ?", {KodeMP});
}

bool awaitsFirstPassword(Database& db, const QString& KodeMP)
{
    return db.exists("SELECT 1 FROM matapel WHERE KodeMP = ?", {KodeMP}) &&
           !db.exists("SELECT 1 FROM matapelpwd WHERE KodeMP = ?", {KodeMP});
}

Login checkStaffPassword(Database& db, const QString& typed)
{
    const Records caseIgnored =
        db.select("SELECT KodeBK, Password FROM mataBKpwd WHERE Password = ? ORDER BY rowid DESC", {typed});
    // The query may also return rows that differ in letter case, so each is compared again
    // exactly. If it finds "Abc" and "abc" for a typed "abc", the first is passed over and the
    // second accepted. If it finds "Abc" alone, the answer is WrongCase.
    for (const Record& row : caseIgnored) {
        const QString KodeBK = row["KodeBK"].text();
        if (row["Password"].text() == typed)
            return {PasswordCheck::Accepted, KodeBK, holderOfStaffDuty(db, KodeBK)};
    }
    return {caseIgnored.empty() ? PasswordCheck::Refused : PasswordCheck::WrongCase};
}

Login checkAdministratorPassword(Database& db, const QString& typed)
{
    const auto row = administratorRow(db);
    if (!row)
        return {PasswordCheck::Refused};
    const auto hashes = AdministratorHashes::read((*row)["Pwd"].text());
    if (!matchesHash(hashes.asTyped, typed))
        return {matchesHash(hashes.caseFolded, typed.toCaseFolded()) ? PasswordCheck::WrongCase
                                                                     : PasswordCheck::Refused};
    const QString NIP = (*row)["NIP"].text();
    // A NIP missing from the teachers' register leaves the name empty, but the login still stands.
    return {PasswordCheck::Accepted, NIP, findTeacher(db, NIP).value_or(Teacher{}).NamaGuru};
}

std::optional<QString> administratorNIP(Database& db)
{
    const auto row = administratorRow(db);
    return row ? std::optional((*row)["NIP"].text()) : std::nullopt;
}

std::optional<Teacher> administrator(Database& db)
{
    const auto NIP = administratorNIP(db);
    return NIP ? findTeacher(db, *NIP) : std::nullopt;
}

void storeAdministrator(Database& db, const QString& NIP, const QString& password)
{
    // Hashing is slow by design, so it is done before the file is locked.
    const Assignments row = {{"NIP", NIP}, {"Pwd", AdministratorHashes::of(password).text()}};
    // One transaction, so that a failed insert does not leave the table without an administrator.
    db.transaction([&] {
        db.execute("DELETE FROM tblAdmin");
        db.insert("tblAdmin", row);
    });
}

bool storeFirstAdministrator(Database& db, const QString& NIP, const QString& password)
{
    // Test and insert are one statement, so nobody can be recorded between them. No inserted row
    // means the place was taken.
    return db.execute("INSERT INTO tblAdmin (NIP, Pwd) SELECT ?, ? WHERE NOT EXISTS (SELECT 1 FROM tblAdmin)",
                      {NIP, AdministratorHashes::of(password).text()}) > 0;
}

PasswordChange changeAdministrator(Database& db, const QString& NIP, const QString& oldPassword,
                                   const QString& newPassword)
{
    // Asked first, because the password check also refuses when the table is empty, which would be
    // reported as a wrong old password.
    if (!administratorNIP(db))
        return PasswordChange::NothingToChange;
    if (checkAdministratorPassword(db, oldPassword).check != PasswordCheck::Accepted)
        return PasswordChange::WrongOldPassword;
    storeAdministrator(db, NIP, newPassword);
    return PasswordChange::Changed;
}

} // namespace sorandi::access
