/*
 * Declares the window in which a class, a duty and a semester are picked above three tabs that
 * work on that choice. The tab types are only declared ahead, as pointers are all that is held
 * here; code that calls their methods has to include their own headers.
 */
#pragma once

#include "planning/courses.h"
#include "widgets/child_window.h"
#include "widgets/list_picker.h"

class QTabWidget;

namespace sorandi::planning {

class AnalysisTab;
class ItemsTab;
class PlanningTab;
class TestsTab;

/// Where a subject teacher plans a semester: the indicator analysis, the tests and their items.
class frmTesPengujian : public ChildWindow {
public:
    explicit frmTesPengujian(Context& context);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    PlanningTab* currentTab() const;
    void offerDuties();
    void showCourse();
    void enterTab();
    void holdWhileEditing();

    // The duties behind the entries of cmbTugas, in the same order; offerDuties replaces both
    // together.
    std::vector<TeachingDuty> m_duties;

    ListPicker* cmbKelas = new ListPicker(this, "cmbKelas", 8);
    ListPicker* cmbTugas = new ListPicker(this, "cmbTugas", 66);
    ListPicker* cmbSemester = new ListPicker(this, "cmbSemester", 14);
    QTabWidget* tabRencana;
    AnalysisTab* analysisTab;
    TestsTab* testsTab;
    ItemsTab* itemsTab;
    Button* cmdCetak = new Button(this, "cmdCetak", "Cetak &Daftar Guru, Tagihan, RPP  dan Silabus");
    Button* cmdExit = new Button(this, "cmdExit", "Keluar (F4)");
};

} // namespace sorandi::planning
