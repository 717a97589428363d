#pragma once

#include "editions/juniorreport/junior_report.h"
#include "widgets/child_window.h"
#include "widgets/progress_bar.h"

namespace sorandi::editions {

/// The junior-high class report: a teacher of class "7", "8" or "9" picks subject, variant, class, group, model and
/// semester with Enter, chooses a listed line, and prints all tests of its aspect, which posts the students.
class FrmCetakTesMataMP : public ChildWindow {
public:
    explicit FrmCetakTesMataMP(Context& context);

    /// The operations that no control starts. Each replaces the listed tests.
    void PembobotanTes();
    void PembobotanTesKD();
    void DaftarTagihanPraktik();
    /// The arts transfer; the working boxes show the first ledger row's exam number and the last mean carried, which
    /// becomes the window's current mean.
    void IsiPraktikKesenian();
    /// Keeps the junior-high attitude code of the window's current mean as its last attitude code.
    void IsiKodeSikap();
    /// The code that the last attitude coding kept; empty in a fresh window.
    const QString& lastAttitudeCode() const { return m_kodeSikap; }
    /// A key for the print's preparation: its character is upper-cased in place, and Enter alone runs the test list
    /// and the ledger of the model. A subject without competency rows of the group cannot be printed; otherwise the
    /// print button takes the focus.
    void SiapkanCetak(int& key);

    /// The aspect grid, under the subject's name.
    void DG1();
    /// A listing's group and aspect in one of the two grids; a row of it is chosen as a line of the test grid.
    void DG3(Grid* grid, const Records& rows);
    /// The planned tests of a listing by type, aspect, KD and code in the test grid, whose rows are chosen as lines.
    void DG21(const Records& rows);
    /// The tests that the page walks, each with its weight, as the last list left them.
    const std::vector<JuniorTest>& listedTests() const { return m_tests; }

private:
    void layOut();
    void wireChain();

    void pickSubject();
    void pickVariant(VariantBox box);
    void pickClass();
    void pickModel();
    void listScoredTests();
    void DG2(const Records& rows);
    /// Shows the fields of a listing's rows in a grid, each row to be chosen as a line by its place.
    void showLines(Grid* grid, const Records& rows, const QStringList& fields);
    void chooseTestRow(const QString& key);
    /// The grid events' reading of the subject's number, shown in its box.
    void readSubjectNumber();
    void TampilkanAspek();
    void TampilkanKodeMP();
    void confirmAspect();
    void confirmKD();
    void listPlannedTests();
    void chooseAspectRow(const QString& key);

    /// Whether the attitude refusal holds for the subject.
    bool refusesAttitude() const;
    JuniorChoice choice() const;

    /// Lists the tests for a print or an operation, with its messages. False when there is none.
    bool announce(const JuniorChoice& chosen, TestListing listing, const std::vector<JuniorTest>& tests);
    void tellOfNoTests(const JuniorChoice& chosen, TestListing listing);
    void confirmEach(const JuniorChoice& chosen, const std::vector<JuniorTest>& tests);
    void weighByHand(TestListing listing);
    void printReport();
    /// Keeps the type code that the list leaves, and for the practice list of the second semester the report's type.
    void leaveTypeCode(const JuniorChoice& chosen, TestListing listing, const std::vector<JuniorTest>& tests);
    /// One pass of the print's preparation, with its messages; no value when there is no test.
    std::optional<JuniorPlan> prepare(const JuniorChoice& chosen, Targets targets);

    Picker* cmbMapel = new Picker(this, "cmbMapel", {}, {.width = 32});
    Picker* cmbAgama = new Picker(this, "cmbAgama", variantTexts(VariantBox::Religion), {.width = 24});
    Picker* cmbSEN = new Picker(this, "cmbSEN", variantTexts(VariantBox::Arts), {.width = 24});
    Picker* cmbKET = new Picker(this, "cmbKET", variantTexts(VariantBox::Skills), {.width = 24});
    TextBox* txtKodeMP = new TextBox(this, "txtKodeMP", {.width = 8});
    Picker* cmbKelasi = new Picker(this, "cmbKelasi", juniorClassCodes(), {.width = 4});
    Picker* cmbPararel = new Picker(this, "cmbPararel", {}, {.width = 8});
    Picker* cmbModelTes = new Picker(this, "cmbModelTes",
                                     {JuniorModel::Concept, JuniorModel::Attitude, JuniorModel::Practice},
                                     {.width = 28});
    Picker* cmbSemester = new Picker(this, "cmbSemester", semesterLabels(), {.width = 14});
    TextBox* txtSemester2 = new TextBox(this, "txtSemester2", {.width = 4});
    TextBox* txtAspek = new TextBox(this, "txtAspek", {.width = 40});
    Picker* cmbKD = new Picker(this, "cmbKD", {}, {.width = 60});
    Label* Label2 = new Label(this, "Label2", "Kode MP ");
    Picker* cmbKodeMP = new Picker(this, "cmbKodeMP", {}, {.width = 10});
    TextBox* Text2 = new TextBox(this, "Text2", {.width = 10});
    TextBox* txtNoAspek = new TextBox(this, "txtNoAspek", {.width = 4});
    TextBox* Text4 = new TextBox(this, "Text4", {.width = 8});
    Grid* DataGrid2 = new Grid(this, "DataGrid2");
    Grid* DataGrid1 = new Grid(this, "DataGrid1");
    Button* cmdCetak = new Button(this, "cmdCetak", "&Cetak");
    Button* cmdPrint = new Button(this, "cmdPrint", "Cetak &Daftar Tagihan per KD");
    Button* cmdKeluar = new Button(this, "cmdKeluar", "&Exit");
    ProgressBar* ProgressBar1 = new ProgressBar(this, "ProgressBar1");
    // Boxes of the window that carry nothing at run time.
    TextBox* txtNamaGuru = new TextBox(this, "txtNamaGuru", {.width = 30});
    TextBox* Text1 = new TextBox(this, "Text1", {.width = 8});
    TextBox* Text3 = new TextBox(this, "Text3", {.width = 8});
    TextBox* Text5 = new TextBox(this, "Text5", {.width = 8});
    TextBox* txtNoAbs = new TextBox(this, "txtNoAbs", {.width = 4});
    TextBox* txtKodeTabel = new TextBox(this, "txtKodeTabel", {.width = 8});
    TextBox* txtNoKD = new TextBox(this, "txtNoKD", {.width = 4});

    int nomorMapel = 0;
    int vNoMapel = 0;
    /// The window's current mean: the positive mean last worked out in it, 0 in a fresh window.
    double vNilaiT = 0;
    QString m_kodeSikap;
    QString vEkstensi;
    /// The type of the report, which the print sets and by which the test grid is laid out.
    QString vTipe;
    /// The type that the semester's listing takes: the model's, or the one that a test list last left.
    QString typeCode;
    /// The lines of the test grid, by their key.
    Records m_lines;
    std::vector<JuniorTest> m_tests;
};

} // namespace sorandi::editions
