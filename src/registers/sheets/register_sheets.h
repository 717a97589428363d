#pragma once

#include "platform/database.h"

// The master register ("buku induk") has one sheet for each student and each alumnus.

namespace sorandi::registers {

enum class Register { Students, Alumni };

/// A student or alumnus as the search lists show them.
struct Person {
    QString NIS;
    QString Namalengkap;
    QString Angkatan; ///< An alumnus's year; only in the list of one year.
};

/// The three searches take the beginning of a name and answer in table order.
std::vector<Person> studentsNamed(Database& db, const QString& Kelas, const QString& Pararel, const QString& beginning);
std::vector<Person> alumniOfYearNamed(Database& db, const QString& Angkatan, const QString& beginning);
std::vector<Person> alumniNamed(Database& db, const QString& beginning);

/// The years of which there are alumni, sorted.
QStringList alumniYears(Database& db);

/// The rows that one sheet is drawn from. Any but `personal` may be missing.
struct RegisterSheet {
    Register of;
    QString NIS;
    std::optional<Record> personal;
    std::optional<Record> address;
    std::optional<Record> schooling;
    std::optional<Record> father;
    std::optional<Record> mother;
    /// Whoever in `dataortu` is in charge: the father himself, too, but never the mother.
    std::optional<Record> guardian;
    std::optional<Record> hobbies;     ///< Students only.
    std::optional<Record> scholarship; ///< Students only.
    std::optional<Record> career;      ///< Alumni only.
};

/// No value when nobody in that register has the number.
std::optional<RegisterSheet> readRegisterSheet(Database& db, Register of, const QString& NIS);

} // namespace sorandi::registers
