#pragma once

#include "conduct/student_picker_window.h"

namespace sorandi::editions {

/// The earlier record of absences: picks a student of a class, group and semester and adds one to a counter.
class frmAbsensi : public conduct::StudentPickerWindow {
public:
    explicit frmAbsensi(Context& context);

private:
    void offerStudents() override;
    void studentPicked(PickedIn where) override;
    void save();
    void KosongkanData();

    std::optional<QString> table() const;

    DatePicker* DTPicker1 = new DatePicker(this, "DTPicker1");
    Picker* cmbJenis = new Picker(this, "cmbJenis", {"IJIN", "SAKIT", "ALPA"}, {.width = 10});
    Button* cmdSave = new Button(this, "cmdSave", "&Save");
    Button* cmdExit = new Button(this, "cmdExit", "&Exit");
};

} // namespace sorandi::editions
