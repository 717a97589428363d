#pragma once

#include "domain/semester.h"
#include "domain/subjects.h"
#include "editions/portfolio/student_portfolio.h"
#include "widgets/child_window.h"
#include "widgets/pickers.h"

namespace sorandi::editions {

/// One student's portfolio in one subject and semester: the tests of each domain with their conclusions worked out
/// afresh, and a comment for each domain that the teacher may change and save.
class frmTampilanPortoSatuan : public ChildWindow {
public:
    explicit frmTampilanPortoSatuan(Context& context);

    /// An operation that no control starts: the window has no clock to set.
    void TampilkanJam() {}

private:
    void layOut();
    void KosongkanData();
    void confirmSubject();
    void DG1();
    void pickStudent(const QString& NIS);
    void showDomain(Grid* grid, TextBox* box, const DomainPortfolio& domain);
    StudentPortfolioChoice choice() const;
    void save();

    /// `NoMP` of the subject found last; no value after a name that is not in the catalogue.
    std::optional<int> m_NoMP;
    std::optional<Student> m_student;

    Picker* cmbMapel = new Picker(this, "cmbMapel", subjectNames(db()), {.width = 32});
    Picker* cmbSemester = new Picker(this, "cmbSemester", semesterLabels(), {.width = 16});
    Picker* cmbKelas = classPicker(this);
    Picker* cmbPararel = groupPicker(this);
    TextBox* txtNama = new TextBox(this, "txtNama", {.width = 36});
    TextBox* txtNoPeserta = new TextBox(this, "txtNoPeserta", {.width = 12});
    TextBox* txtKomentar1 = new TextBox(this, "txtKomentar1", {.limit = 70, .width = 70});
    TextBox* txtKomentar2 = new TextBox(this, "txtKomentar2", {.limit = 70, .width = 70});
    TextBox* txtKomentar3 = new TextBox(this, "txtKomentar3", {.limit = 70, .width = 70});
    Grid* DataGrid1 = new Grid(this, "DataGrid1", {}, {{"NO.TES", 10}, {"NAMA SISWA", 30}});
    Grid* DataGridKognitif = new Grid(this, "DataGridKognitif", "Forto Folio Kognitif Siswa",
                                      {Grid::centred("Kode Tes", 9), Grid::centred("Tanggal", 11),
                                       {"Nilai", 6, false, Qt::AlignRight}, {"Komentar", 20}});
    Grid* DataGridPsikomotorik = new Grid(this, "DataGridPsikomotorik", "Forto Folio Psikomotorik Siswa",
                                          {Grid::centred("Kode Tes", 9), Grid::centred("Tanggal", 11),
                                           {"Nilai", 6, false, Qt::AlignRight}, {"Komentar", 20}});
    Grid* DataGridAfektif = new Grid(this, "DataGridAfektif", "Forto Folio Afektif Siswa",
                                     {Grid::centred("Kode Tes", 9), Grid::centred("Tanggal", 11),
                                      {"Sikap dan Komentar", 26}});
    Button* cmdRekam = new Button(this, "cmdRekam", "&Save");
    Button* cmdKeluar = new Button(this, "cmdKeluar", "&Exit");
};

} // namespace sorandi::editions
