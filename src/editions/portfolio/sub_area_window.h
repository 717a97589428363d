#pragma once

#include "domain/numbers.h"
#include "domain/semester.h"
#include "domain/subjects.h"
#include "platform/record.h"
#include "widgets/child_window.h"
#include "widgets/pickers.h"
#include "widgets/progress_bar.h"

namespace sorandi::editions {

/// Files each student's mastered and not yet mastered KDs of a subject for the sub-area comments.
class frmTampilanPortoSem2 : public ChildWindow {
public:
    explicit frmTampilanPortoSem2(Context& context);

    // Operations that no control starts.
    /// The older score rows of the subject and class that the boxes show.
    std::optional<Records> BukaTabelNilai();
    /// The conclusions of a mean against the stored target of the subject, class and semester that the boxes show;
    /// no value for a mean in no band.
    std::optional<QString> KesimpulanKognitif(Number vNilai) const;
    std::optional<QString> KesimpulanPraktik(Number vNilai) const;
    std::optional<QString> KesimpulanSikap(Number vNilai) const;
    /// The sentence on an interest value or letter, in the subject's wording or the activity's.
    QString KomentarMinat(const Value& vAfe, bool subjectWording) const;
    /// The window has no clock to set.
    void TampilkanJam() {}

private:
    void layOut();
    void confirmSubject();
    void confirmClass();
    void run();
    Number target() const;

    Picker* cmbMapel = new Picker(this, "cmbMapel", subjectNames(db()), {.width = 32});
    TextBox* Text1 = new TextBox(this, "Text1", {.width = 4});
    Picker* cmbSemester = new Picker(this, "cmbSemester", semesterLabels(), {.width = 16});
    Picker* cmbKelas = classPicker(this);
    Picker* cmbPararel = groupPicker(this);
    /// The run in percent, and the walk over the students.
    ProgressBar* ProgressBar1 = new ProgressBar(this, "ProgressBar1");
    ProgressBar* ProgressBar2 = new ProgressBar(this, "ProgressBar2");
    /// Present, and left empty: no step counts the students in it.
    Label* lblSiswaKe = new Label(this, "lblSiswaKe");
    Button* cmdProses = new Button(this, "cmdProses", "&Proses");
    Button* cmdExit = new Button(this, "cmdExit", "&Exit");
};

} // namespace sorandi::editions
