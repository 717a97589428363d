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

/// Picks the student with this number when he is in the chosen class and group, and hides the list.
void pickInGroup(Database& db, const GroupList& list, const QString& NIS,
                 const std::function<void(const QString& NIS)>& pick);

/// Empties the name box, the boxes that show the picked student, the class, the group and the semester; hides the
/// list and starts again from the class.
void KosongkanData(const GroupList& list, std::initializer_list<TextBox*> shownBoxes, Picker* cmbSemester);

/// Upper-cases a typed key in place, the key code of a character; Enter opens the name box. It takes the name box
/// alone, since the alumni card, which shares the older card's routine, picks from no group.
void upperCaseKeyToName(TextBox* txtNama, int& key);

} // namespace sorandi::reportcard
