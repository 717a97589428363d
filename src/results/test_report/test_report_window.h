#pragma once

#include "domain/subjects.h"
#include "results/test_report/test_results.h"
#include "widgets/child_window.h"
#include "widgets/progress_bar.h"

namespace sorandi::results {

/// Judges one test's scores in one parallel group, and prints them by indicator.
class frmCetakTes : public ChildWindow {
public:
    explicit frmCetakTes(Context& context);

private:
    void layOut();
    void confirmSubject();
    void confirmActivity();
    void listTests();
    /// Shows the header of the test whose code stands in the box, or empty boxes when there is no such test.
    std::optional<planning::PlannedTest> showTest();
    void judgeGroup();
    void showScores(const planning::PlannedTest& test, const std::vector<TestScores>& rows);
    void printReport();

    Picker* cmbMapel = new Picker(this, "cmbMapel", subjectNames(db()), {.width = 32});
    Picker* cmbAgm = new Picker(this, "cmbAgm", offeredVariants(SubjectNumber::Religion), {.width = 16});
    Picker* cmbEksKul = new Picker(this, "cmbEksKul", {}, {.width = 16});
    TextBox* txtSen = new TextBox(this, "txtSen", {.width = 16});
    Picker* cmbTipeTes = new Picker(this, "cmbTipeTes", testTypeTexts(), {.width = 32});
    Picker* cmbKodeTes = new Picker(this, "cmbKodeTes", {}, {.width = 16});
    TextBox* txtNamaGuru = new TextBox(this, "txtNamaGuru", {.width = 34});
    TextBox* txtKelas = new TextBox(this, "txtKelas", {.width = 8});
    TextBox* txtSemester = new TextBox(this, "txtSemester", {.width = 6});
    TextBox* txtTanggalTes = new TextBox(this, "txtTanggalTes", {.width = 10});
    TextBox* txtAspek = new TextBox(this, "txtAspek", {.width = 34});
    TextBox* txtBentukTes = new TextBox(this, "txtBentukTes", {.width = 22});
    Memo* txtSK = new Memo(this, "txtSK", 2);
    Memo* txtKD = new Memo(this, "txtKD", 2);
    TextBox* txtRL = new TextBox(this, "txtRL");
    TextBox* txtPararel = new TextBox(this, "txtPararel", {.upper = true, .width = 6});
    Grid* DataGrid1 = new Grid(this, "DataGrid1");
    ProgressBar* ProgressBar1 = new ProgressBar(this, "ProgressBar1");
    Button* cmdCetak = new Button(this, "cmdCetak", "&Cetak");
    Button* cmdKeluar = new Button(this, "cmdKeluar", "&Exit");

    /// Whether the subject last confirmed is an extracurricular group, whose tests are filed under its activities.
    bool m_isGroup = false;
};

} // namespace sorandi::results
