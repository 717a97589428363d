#pragma once

#include "platform/record.h"

#include <optional>

// A student or alumnus names its parents in four columns: `IDOrtu` and `Ayah` (the father), `Ibu` (the mother) and
// `Wali` (whoever is in charge: the father, the mother or a guardian).

namespace sorandi {

class Database;

/// What a link holds once its parent has been deleted.
inline constexpr const char* noLink = "-";

/// No value, an empty text and "-" all name nobody.
bool isLink(const Value& link);

/// A student's `Status`.
namespace Care {
inline constexpr const char* ownParents = "Asuh";
inline constexpr const char* guardian = "Wali";
} // namespace Care

/// The `TND` of a row of `dataortu`.
namespace ParentRole {
inline constexpr const char* father = "PA";
inline constexpr const char* motherInCharge = "IA"; ///< A father whose wife is in charge of the children.
inline constexpr const char* guardian = "WL";
} // namespace ParentRole

/// The whole row of `dataortu` that a link names.
std::optional<Record> findFatherOrGuardian(Database& db, const Value& link);
/// The whole row of `dataortu` that the student's `IDOrtu` names.
std::optional<Record> findFatherOfStudent(Database& db, const QString& NIS);

/// The whole row of `dataibu` that belongs to the father or guardian a link names.
std::optional<Record> findMotherByFather(Database& db, const Value& link);
/// The whole row of the father, guardian or mother that a link names.
std::optional<Record> findParent(Database& db, const Value& link);

/// Deletes a father or guardian together with the mother who belongs to him. Their keys may be issued again, so
/// they are also taken out of the links of all students and alumni.
void deleteParents(Database& db, const QString& KTP);

} // namespace sorandi
