#pragma once

#include "platform/database.h"

// The register of parents: fathers and guardians in `dataortu`, and for each of them a mother in `dataibu`.

namespace sorandi::students {

/// The values of `Hidup`.
inline constexpr const char* alive = "Masih Hidup";
inline constexpr const char* deceased = "Sudah Meninggal";

/// The one occupation that is stored together with a profession.
inline constexpr const char* professional = "Profesional";

/// The keys of all fathers and guardians, in table order.
QStringList fatherKeys(Database& db);
/// The whole rows, in table order. Letter case is ignored, and "%" and "_" are wildcards.
Records fathersNamed(Database& db, const QString& beginning);
/// The columns of those rows other than key and name.
QStringList furtherFatherColumns(Database& db);
/// The key in the student's `IDOrtu`; no value when it names nobody in the register.
std::optional<QString> fatherKeyOf(Database& db, const QString& NIS);

/// What is stored of a father or mother as entered: texts are trimmed, the `profession` is joined to the occupation
/// that has one, and the date of death is left out for the living.
Assignments personColumns(const Assignments& entered, const QString& profession);

/// The next code for a father or guardian. A used-up series is a Failure.
QString TetapkanKodeOrtu(Database& db);
/// The next code for a mother; its number need not be her husband's.
QString TetapkanKodeIbu(Database& db);

/// What stands for a new father's key until he is saved: this computer's name and this program's process number.
QString BuatKunciSementara();

} // namespace sorandi::students
