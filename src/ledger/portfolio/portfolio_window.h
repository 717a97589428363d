#pragma once

#include "ledger/portfolio/portfolio_subject.h"
#include "platform/clock.h"
#include "widgets/child_window.h"
#include "widgets/pickers.h"

namespace sorandi::ledger {

/// What a portfolio print window shows: its choices beside the counts of the student's tests, the student grid, and
/// the buttons.
struct PortfolioPrintBody {
    Form choices;
    Label* lblDitemukan;
    Panel* picTemuan;
    Grid* DataGrid1;
    Button* cmdCetak;
    Button* cmdExit;
};

Column portfolioPrintLayout(QWidget* window, const PortfolioPrintBody& body);

/// Prints one student's portfolio in one subject. Subject, variant and semester are those that the window shows at
/// the moment of printing.
class frmFortoFolio : public ChildWindow {
public:
    explicit frmFortoFolio(Context& context);

private:
    void layOut();
    void confirmSubject();
    void DG1();
    void pickStudent(const QString& NIS);
    void confirmPageLength();
    void allowPrinting();
    void printPortfolio();
    std::optional<PortfolioSubject> shownSubject() const;

    const QDate m_today = today();
    /// The picked student, if score rows were found.
    std::optional<Student> m_student;
    double m_pageLength = 0;

    Picker* cmbMapel = new Picker(this, "cmbMapel", subjectNames(db()), {.width = 32});
    Picker* cmbAgm = new Picker(this, "cmbAgm", {}, {.width = 32});
    Picker* cmbEksKul = new Picker(this, "cmbEksKul", {}, {.width = 32});
    TextBox* txtSEN = new TextBox(this, "txtSEN", {.width = 32});
    Picker* cmbSemester = new Picker(this, "cmbSemester", semesterLabels(), {.width = 16});
    Picker* cmbKelas = classPicker(this);
    TextBox* txtPararel = new TextBox(this, "txtPararel", {.upper = true, .width = 6});
    TextBox* txtNamaSiswa = new TextBox(this, "txtNamaSiswa", {.width = 40});
    TextBox* txtNIS = new TextBox(this, "txtNIS", {.width = 16});
    Picker* cmbPanjangHal = new Picker(this, "cmbPanjangHal", {"13", "14", "15", "16", "17", "18"}, {.width = 6});

    Label* lblDitemukan = new Label(this, "lblDitemukan", "Ditemukan :", Label::Style::Heading);
    Panel* picTemuan = new Panel(this, "picTemuan");
    TextBox* txtTesKog = new TextBox(this, "txtTesKog", {.width = 5});
    TextBox* txtTesPsi = new TextBox(this, "txtTesPsi", {.width = 5});
    TextBox* txtTesAfe = new TextBox(this, "txtTesAfe", {.width = 5});

    Grid* DataGrid1 = new Grid(this, "DataGrid1", {}, {{" NIS", 16}, {"Nama Siswa", 40}});
    Button* cmdCetak = new Button(this, "cmdCetak", "&Cetak");
    Button* cmdExit = new Button(this, "cmdExit", "&Exit");
};

} // namespace sorandi::ledger
