#pragma once

#include "domain/roster.h"
#include "platform/database.h"
#include "registers/address.h"

// The register of a parallel group that the supervisor signs, on form model 8355.

namespace sorandi::registers {

/// The years in which a student entered the three grades, and the certificate of the junior school.
struct SchoolCareer {
    QString Rapor1;
    QString Rapor2;
    QString Rapor3;
    QString NoSTTB;
    QString TahunSTTB;
};

struct RegisteredStudent {
    QString NIS;
    QString Namalengkap;
    QString kelamin;
    QString Agama;
    QString Tmplahir;
    QDate Tgllahir;
    /// The name of the one whom `IDOrtu` names, whoever is in charge.
    QString parent;
    std::optional<Address> address;
    std::optional<SchoolCareer> career;
};

struct ClassRegister {
    QString Kelas;
    QString Pararel;
    /// By exam number, and by name while the group has not been coded.
    std::vector<RegisteredStudent> students;
};

ClassRegister readClassRegister(Database& db, const QString& Kelas, const QString& Pararel);

/// The group's students who have an address row, in table order: what the user checks before printing.
std::vector<Student> studentsWithAddress(Database& db, const QString& Kelas, const QString& Pararel);

} // namespace sorandi::registers
