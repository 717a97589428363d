#pragma once

#include "access/passwords.h"
#include "domain/codes.h"

// The passwords of the teachers' duties. They are stored readable, because the administrator hands them out on a
// printed list; the file's encryption protects them. Codes and passwords are stored without surrounding blanks.

namespace sorandi::access {

enum class DutyKind {
    Subject, ///< A subject or an extracurricular activity in one class: `matapel`.
    Staff,   ///< Homeroom teacher, counsellor or administrative staff: `mataBK`.
};

/// The codes of that kind of duty, with the table and the column that hold them.
const CodeSeries& dutyCodeSeries(DutyKind kind);

/// Replaces the password that the code may already have.
void setDutyPassword(Database& db, DutyKind kind, const QString& code, const QString& password);

/// Gives a subject duty of an older file, stored without a password, its first one. Returns false, and stores nothing,
/// when the duty has one by now or is gone.
[[nodiscard]] bool setFirstSubjectPassword(Database& db, const QString& KodeMP, const QString& password);

/// A duty that never got a password cannot get one this way.
[[nodiscard]] PasswordChange changeDutyPassword(Database& db, DutyKind kind, const QString& code,
                                                const QString& oldPassword, const QString& newPassword);

struct DutyPassword {
    QString code;
    QString NamaGuru;
    QString Password;
};

/// The duties that have a password, by code.
std::vector<DutyPassword> dutyPasswords(Database& db, DutyKind kind);

} // namespace sorandi::access
