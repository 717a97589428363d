#pragma once

#include "students/parents/family_entry.h"
#include "students/parents/student_chooser.h"
#include "widgets/controls.h"

namespace sorandi::students {

/// The third step of an entry: the students are picked one after another, and those already linked are listed.
class LinkPanel : public Panel {
public:
    struct Reactions {
        /// Links the student; returns whether it was accepted.
        std::function<bool(const QString& NIS, Kinship kinship)> link;
        /// The user has taken a step after which the entry may be saved.
        Action advanced;
    };

    LinkPanel(QWidget* window, Database& db, Reactions reactions);

    /// Forgets the last entry and preselects the kinship.
    void reset(Kinship kinship);
    void clearChoice() { chooser->clear(); }
    Option* optionOf(Kinship kinship) const;
    Kinship kinship() const;

    /// Each list is shown only when it has students.
    void DG1(const std::vector<Student>& inCare);
    void DG3(const std::vector<Student>& ownChildren);
    void hideLinked();

private:
    void confirmKinship(Option* option);
    void pick(const QString& NIS);
    void offerNextChild();
    void nextChild();

    Reactions m_reactions;
    Option* optAyah = new Option(this, "optAyah", "Ayah Kandung");
    Option* optIbu = new Option(this, "optIbu", "Ibu Kandung");
    Option* OptWali = new Option(this, "OptWali", "Wali");
    StudentChooser* chooser;
    /// Enter in the name box only copies the highlighted student, so the way to a link is told.
    Label* lblPetunjuk = new Label(this, "lblPetunjuk",
                                   "Tekan panah bawah (atau Tab) dari Nama Siswa ke daftar siswa, pilih siswanya, lalu "
                                   "tekan Enter untuk menghubungkannya. Enter di kotak Nama Siswa hanya menyalin "
                                   "nama dan belum menghubungkan.",
                                   Label::Style::Hint);
    Button* cmdLagi = new Button(this, "cmdLagi", "Anak berikutnya");
    Grid* DataGrid1;
    Grid* DataGrid3;
};

} // namespace sorandi::students
