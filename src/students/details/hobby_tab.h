/*
 * Declares the hobby tab, which adds its fields and one state rule to DetailTab and leaves
 * searching, walking and saving to it.
 */
#pragma once

#include "students/details/detail_tab.h"

namespace sorandi::students {

/// A student's sport, art and organisation, and what he or she has achieved.
class HobbyTab : public DetailTab {
public:
    HobbyTab(ChildWindow* window, Database& db);

private:
    // The base class has set the locks before this runs. While a row is edited the name box is
    // therefore enabled but still locked.
    void entered(State state) override { txtNamaLengkap->setEnabled(state != State::Browse); }

    Picker* cmbOLahRaga = new Picker(this, "cmbOLahRaga");
    TextBox* txtOlahRaga = new TextBox(this, "txtOlahRaga", {.limit = 28, .upper = true, .width = 36});
    Picker* cmbKesenian = new Picker(this, "cmbKesenian");
    TextBox* txtKesenian = new TextBox(this, "txtKesenian", {.limit = 28, .upper = true, .width = 36});
    Picker* cmbOrganisasi = new Picker(this, "cmbOrganisasi");
    TextBox* txtOrganisasi = new TextBox(this, "txtOrganisasi", {.limit = 28, .upper = true, .width = 36});
    Memo* txtPrestasi = new Memo(this, "txtPrestasi", 4, {.limit = 100, .width = 31});
};

} // namespace sorandi::students
