#pragma once

#include "planning/planned_tests.h"
#include "widgets/controls.h"
#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/list_picker.h"

namespace sorandi::scoring {

/// The pickers that lead from a subject over class and semester to one test. Each offers only what has tests.
class TestChooser {
public:
    /// No forms stand for all. `changed` runs whenever the chosen test may have changed; Enter on a test goes to
    /// `next`.
    TestChooser(QWidget* window, Database& db, QStringList forms, Action changed, QWidget* next);

    /// The lines of a Form.
    std::vector<Form::Line> lines() const;
    /// Reads the lists afresh; choices that are still on offer stay.
    void offerSubjects();
    void setEnabled(bool enabled);
    QWidget* firstPicker() const { return cmbMapel; }

    std::optional<planning::PlannedTest> test() const;

private:
    void offerClasses();
    void offerSemesters();
    void offerTests();
    void describeTest();

    Database& m_db;
    QStringList m_forms;
    Action m_changed;
    std::vector<planning::PlannedTest> m_ofSubject;
    std::vector<planning::PlannedTest> m_offered;

    ListPicker* cmbMapel;
    ListPicker* cmbKelas;
    ListPicker* cmbSemester;
    ListPicker* cmbKodeTes;
    Label* lblTes;
};

/// Adds a column for each of the test's indicators and one for the test's score.
void addScoreColumns(std::vector<Grid::Column>& columns, const planning::PlannedTest& test, bool editable);

} // namespace sorandi::scoring
