#pragma once

#include "platform/database.h"

// The register of everyone who works at the school: `dataguru`, keyed by NIP.

namespace sorandi::school {

/// In table order.
QStringList teacherKeys(Database& db);
std::optional<Record> readTeacher(Database& db, const QString& NIP);

/// Returns false, and stores nothing, when someone already has the NIP.
[[nodiscard]] bool addTeacher(Database& db, Assignments person);
void rewriteTeacher(Database& db, const QString& NIP, Assignments person);
/// The person's duties, passwords and tests stay.
void deleteTeacher(Database& db, const QString& NIP);

/// The first letter of a person's employment status tells which of the two lists he or she is on.
enum class Personnel { Teachers, Staff };

struct Employee {
    QString NIP;
    QString NamaGuru;
    QString BahanAjar; ///< What the person teaches or does.
    QString Kepegawaian;
};

std::vector<Employee> employees(Database& db, Personnel personnel);

} // namespace sorandi::school
