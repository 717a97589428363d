#pragma once

#include "domain/semester.h"
#include "domain/subjects.h"
#include "platform/record.h"
#include "widgets/child_window.h"
#include "widgets/pickers.h"

namespace sorandi::editions {

/// Files each student's mastered and not yet mastered KDs of a subject for the sub-area comments.
class frmTampilanPortoSem2 : public ChildWindow {
public:
    explicit frmTampilanPortoSem2(Context& context);

    /// An operation that no control starts: the older score rows of the subject and class that the boxes show.
    std::optional<Records> BukaTabelNilai();

private:
    void layOut();
    void confirmSubject();
    void confirmClass();
    void run();

    Picker* cmbMapel = new Picker(this, "cmbMapel", subjectNames(db()), {.width = 32});
    TextBox* Text1 = new TextBox(this, "Text1", {.width = 4});
    Picker* cmbSemester = new Picker(this, "cmbSemester", semesterLabels(), {.width = 16});
    Picker* cmbKelas = classPicker(this);
    Picker* cmbPararel = groupPicker(this);
    Button* cmdProses = new Button(this, "cmdProses", "&Proses");
    Button* cmdExit = new Button(this, "cmdExit", "&Exit");
};

} // namespace sorandi::editions
