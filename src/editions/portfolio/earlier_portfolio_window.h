#pragma once

#include "domain/roster.h"
#include "domain/semester.h"
#include "domain/subjects.h"
#include "widgets/child_window.h"
#include "widgets/pickers.h"

namespace sorandi::editions {

/// Prints the earlier portfolio of one student in one subject. The choices are made in order, each confirmed by a
/// key: subject, duty code, semester, class, parallel group, and a student from the group's list.
class FrmPorto : public ChildWindow {
public:
    explicit FrmPorto(Context& context);

private:
    void layOut();
    /// Any key in the subject box starts the choosing again.
    void forgetChoices();
    void confirmSubject();
    void confirmDutyCode();
    void DG1();
    void pickStudent(const QString& NIS);
    void forgetStudent();
    void printPortfolio();

    /// The subject's group number, which chooses the comment column of a group.
    int m_NoMP = 0;
    /// The duty code as it was when a key was pressed in its box.
    QString m_KodeMP;
    /// The picked student, while a pick has found tests.
    std::optional<Student> m_student;
    QString m_parentName;

    Picker* cmbMapel = new Picker(this, "cmbMapel", subjectNames(db()), {.width = 32});
    Picker* cmbKodeMP = new Picker(this, "cmbKodeMP", {}, {.width = 12});
    Picker* cmbSemester = new Picker(this, "cmbSemester", semesterLabels(), {.width = 16});
    Picker* cmbKelas = classPicker(this);
    TextBox* txtPararel = new TextBox(this, "txtPararel", {.upper = true, .width = 6});
    TextBox* txtNIS = new TextBox(this, "txtNIS", {.width = 16});
    TextBox* txtNamaSiswa = new TextBox(this, "txtNamaSiswa", {.width = 40});

    Label* lblDitemukan = new Label(this, "lblDitemukan", "Ditemukan :", Label::Style::Heading);
    Panel* picTemuan = new Panel(this, "picTemuan");
    TextBox* txtTesKog = new TextBox(this, "txtTesKog", {.width = 5});
    TextBox* txtTesPsi = new TextBox(this, "txtTesPsi", {.width = 5});
    TextBox* txtTesAfe = new TextBox(this, "txtTesAfe", {.width = 5});

    Grid* DataGrid1 = new Grid(this, "DataGrid1", {},
                               {Grid::centred(" NIS", 10), Grid::centred("No.Ujian", 12), {"Nama Siswa", 40}});
    Button* cmdCetak = new Button(this, "cmdCetak", "&Cetak");
    Button* cmdExit = new Button(this, "cmdExit", "&Exit");
};

} // namespace sorandi::editions
