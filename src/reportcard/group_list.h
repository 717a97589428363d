#pragma once

#include "widgets/child_window.h"

#include <functional>

// How the report cards pick a student: a name box and the list of the group beside it.

namespace sorandi {
class Database;
class Picker;
} // namespace sorandi

namespace sorandi::reportcard {

/// The controls of a card window that take part in the pick.
struct GroupList {
    Picker* cmbKelas;
    Picker* cmbPararel;
    TextBox* txtNama;
    Grid* DataGrid4;
    Button* cmdCetak;
};

/// Lists the group by exam number and disables Cetak until the next pick; returns false, having said so, when the
/// group is empty.
bool listGroup(Database& db, const GroupList& list);

/// Typing in the name box lists the group; Enter takes its first student, whatever was typed; Tab or Down leads into
/// the list, where a pick takes the row's student; Esc hides the list. The name box shows the list in table order when
/// it gets the focus after a pick.
void connectGroupList(Database& db, const GroupList& list, const std::function<void(const QString& NIS)>& pick);

} // namespace sorandi::reportcard
