#pragma once

#include "school/duties/duty_changes.h"

namespace sorandi::school {

inline const QString alreadyEntered = "Data sudah pernah dimasukkan! Chek kembali data Anda!";

/// Tells the user why this duty cannot be stored.
void showRefusal(DutyRefusal refusal, const Duty& duty);

} // namespace sorandi::school
