#pragma once

#include "domain/roster.h"

// The rules behind the three password gates. What is typed is compared as it is: nothing is trimmed.

namespace sorandi::access {

enum class PasswordCheck {
    Accepted,
    WrongCase, ///< Right but for its letter case, which earns another try.
    Refused,
};

/// The outcome of a password check. The code and the name are filled only when it was accepted.
struct Login {
    PasswordCheck check = PasswordCheck::Refused;
    QString code; ///< The duty's `KodeBK`, or the administrator's NIP.
    QString name; ///< Empty when the duty or the teacher is no longer recorded.
};

/// Whether this is the password of the subject duty. A duty without one, which only an older file holds, opens for
/// nothing: it must first be given one. A code that is no duty's and has no password opens for any entry that is not
/// blank, since nobody's work is kept under it.
bool opensSubjectDuty(Database& db, const QString& KodeMP, const QString& typed);

/// Whether the code is that of a subject duty without a password.
bool awaitsFirstPassword(Database& db, const QString& KodeMP);

/// Accepts the password of any homeroom, counsellor or staff duty; of several that share it, the last is named.
Login checkStaffPassword(Database& db, const QString& typed);

/// The one check of the administrator's password for all windows. With no administrator it refuses everything.
Login checkAdministratorPassword(Database& db, const QString& typed);

/// No value until an administrator has been recorded. The NIP may name a teacher who has since been deleted.
std::optional<QString> administratorNIP(Database& db);

/// No value also when the administrator is no longer in the teachers' register.
std::optional<Teacher> administrator(Database& db);

/// Records the first administrator or replaces the present one. Only hashes of the password are stored.
void storeAdministrator(Database& db, const QString& NIP, const QString& password);

/// Returns false, and stores nothing, when there is an administrator already.
[[nodiscard]] bool storeFirstAdministrator(Database& db, const QString& NIP, const QString& password);

enum class PasswordChange { Changed, NothingToChange, WrongOldPassword };

/// Gives the role, with a new password, to the holder of `NIP`, who may be the present administrator.
[[nodiscard]] PasswordChange changeAdministrator(Database& db, const QString& NIP, const QString& oldPassword,
                                                 const QString& newPassword);

} // namespace sorandi::access
