#pragma once

#include "conduct/personality/personality.h"
#include "conduct/student_picker_window.h"

namespace sorandi::conduct {

/// Lets a homeroom teacher give a student a letter for each of the nine aspects of personality.
class frmPribadi : public StudentPickerWindow {
public:
    explicit frmPribadi(Context& context);

private:
    /// The letters of one aspect: as it is stored, as it is given now, and as it will be saved.
    struct AspectBoxes {
        TextBox* stored;
        TextBox* given;
        TextBox* result;
    };

    PerAspect<AspectBoxes> makeAspectBoxes();
    Item aspectTable();

    void offerStudents() override;
    void studentPicked(PickedIn where) override;

    void offerTeachers();
    void confirmTeacher();
    /// Returns false, and shows nothing, when the group has no students.
    bool showClassList();
    void TampilkanKepribadian(const Personality& personality);
    void KosongkanData();
    void confirmLetter(std::size_t aspect);
    void save();

    /// The picked student's row as it was read; no value while nobody is being assessed.
    std::optional<Personality> m_stored;
    /// The same row with the letters confirmed so far.
    Personality m_result;

    TeacherPicker* cmbWali = new TeacherPicker(this, "cmbWali");
    Label* lblLama = new Label(this, "lblLama", "Lama");
    Label* lblBaru = new Label(this, "lblBaru", "Baru");
    PerAspect<AspectBoxes> m_aspects = makeAspectBoxes();
    Label* Text1 = new Label(this, "Text1",
                             "A = Sangat Baik, Sangat Terpuji\n"
                             "B = Baik, Cukup Terpuji\n"
                             "C = Kurang Baik, Kurang Terpuji\n"
                             "D = Buruk, Tidak Terpuji");
    Label* lblPetunjuk =
        new Label(this, "lblPetunjuk",
                  "Masukkan penilaian Anda ke dalam kolom Nilai Baru. Nilai berupa rentang huruf dari A s.d. D.",
                  Label::Style::Hint);
    Button* cmdRekam = new Button(this, "cmdRekam", "&Rekam");
    Button* cmdExit = new Button(this, "cmdExit", "&Keluar");
};

} // namespace sorandi::conduct
