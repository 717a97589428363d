#pragma once

#include "school/duties/duties.h"

#include <variant>

// Adding, editing and removing duties. A password window stands between the user's "Simpan" and the write, so each
// write has a check of its own that can run first; the write checks again.

namespace sorandi::school {

/// The ledgers have this many columns for the activities of one group in one class.
inline constexpr int maxActivities = 5;

enum class DutyRefusal {
    EmptyField, ///< Also a subject, class or religion that does not exist.
    UnknownTeacher,
    VariantNotChosen,
    Duplicate,
    OwnGroupFull, ///< The teacher already leads one of the group's five activities in the class.
    GroupFull,
    NoCodeLeft,
    NoPassword, ///< No duty is stored without the password that guards its work.
};

/// The code that a new duty would get now; no value when the codes are used up.
std::optional<QString> BuatKodeMP(Database& db);
std::optional<QString> BuatKodeBK(Database& db);
std::optional<QString> nextDutyCode(Database& db, DutyKind kind);

/// All that can be said against a new duty but that its group is full of other teachers' activities.
[[nodiscard]] std::optional<DutyRefusal> checkNewDuty(Database& db, Duty duty);

/// The code under which a duty was stored, or why it was not.
using DutyOutcome = std::variant<QString, DutyRefusal>;

/// Stores a duty and its password as one, with the teacher's name and the subject's variant as they are recorded now.
/// The code is drawn here, while the file is locked, so that no other computer can get the same one.
[[nodiscard]] DutyOutcome addDuty(Database& db, Duty duty, const QString& password);

/// A subject duty that moves to another class must pass there as a new one would.
[[nodiscard]] std::optional<DutyRefusal> checkEditedDuty(Database& db, const Duty& edited);

/// Changes the class, the summary and the religion or activity of a subject duty; teacher and subject never change.
[[nodiscard]] std::optional<DutyRefusal> rewriteDuty(Database& db, const Duty& edited);

/// Removes a subject duty with its password, its tests and their scores. Staff duties are never removed.
void removeDuty(Database& db, const QString& KodeMP);

} // namespace sorandi::school
