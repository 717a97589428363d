/*
 * Builds the planning window and keeps its three tabs on the same course. Picking a class fills
 * the list of duties; a duty and a semester together make the course, which showCourse hands to
 * the analysis and tests tabs. The items tab follows the test highlighted in the tests tab. While
 * one tab is being edited, the pickers and the other tabs are disabled.
 */
#include "planning/planning_window.h"

#include "planning/analysis_tab.h"
#include "planning/items_tab.h"
#include "planning/tests_tab.h"

#include <QCloseEvent>
#include <QTabWidget>

namespace sorandi::planning {
namespace {

/// "Pendidikan Agama (Islam) - SITI AMINAH - MP00001"
QString entryFor(const TeachingDuty& duty)
{
    // A group shows its activity and another subject its variant. Without a variant text the
    // parentheses are left out as well.
    const auto detail =
        duty.subject.isGroup() ? std::optional(duty.subject.NamaMapel) : variantText(duty.subject.NoMP, duty.Ekstensi);
    return duty.NamaMP + (detail ? " (" + *detail + ")" : "") + " - " + duty.NamaGuru + " - " + duty.KodeMP;
}

} // namespace

frmTesPengujian::frmTesPengujian(Context& context)
    : ChildWindow(context, "Set-Up Rencana Pengajaran dan Penilaian"), tabRencana(new QTabWidget(this))
{
    const PlanningTab::Host host{this, context, [this] { holdWhileEditing(); }};
    analysisTab = new AnalysisTab(host);
    // itemsTab is assigned only in the next statement. The lambda captures `this` and reads the
    // pointer when it is called, so it must not run during the construction of TestsTab.
    testsTab = new TestsTab(host, [this] { tabRencana->setCurrentWidget(itemsTab); });
    itemsTab = new ItemsTab(host);
    tabRencana->setObjectName("tabRencana");
    addTab(tabRencana, "&1  Analisis Indikator", analysisTab);
    addTab(tabRencana, "&2  Rencana Tes", testsTab);
    addTab(tabRencana, "&3  Butir Soal", itemsTab);
    setBody(Column{Row{"Kelas", cmbKelas, "Tugas mengajar", cmbTugas, "Semester", cmbSemester}, tabRencana,
                   ButtonBar{cmdCetak, cmdExit}});

    cmbKelas->offer(classCodes());
    cmbSemester->offer(semesterLabels());
    // With a semester already set, picking a class and a duty is enough to make a course.
    cmbSemester->setText(semesterLabel(SemesterAktif()));
    onChoice(
        cmbKelas, [this] { offerDuties(); },
        [this] {
            if (m_duties.empty())
                return showInformation("Belum ada guru mata pelajaran yang ditugaskan di kelas " + cmbKelas->text() +
                                       ".");
            focusOn(cmbTugas);
        });
    onChoice(
        cmbTugas, [this] { showCourse(); }, cmbSemester);
    onChoice(
        cmbSemester, [this] { showCourse(); }, [this] { currentTab()->takeFocus(); });
    // Connected after the tabs have been added, because QTabWidget already emits currentChanged
    // when it gets its first page.
    connect(tabRencana, &QTabWidget::currentChanged, this, [this] { runAction(this, [this] { enterTab(); }); });
    onClick(cmdCetak, [this] { this->context().openWindow("frmDafGuru"); });
    onClick(cmdExit, [this] { close(); });
    bindKey(this, Qt::Key_F4, cmdExit);
    showCourse();
}

void frmTesPengujian::closeEvent(QCloseEvent* event)
{
    // Asking the current tab is enough, since the others are disabled while it is being edited.
    event->setAccepted(currentTab()->mayDiscard());
}

PlanningTab* frmTesPengujian::currentTab() const
{
    // The cast is unchecked, so each page added to tabRencana has to be a PlanningTab.
    return static_cast<PlanningTab*>(tabRencana->currentWidget());
}

void frmTesPengujian::offerDuties()
{
    m_duties = dutiesOfClass(db(), cmbKelas->text());
    QStringList entries;
    for (const TeachingDuty& duty : m_duties)
        entries << entryFor(duty);
    // The entries keep the order of m_duties, as showCourse uses the picker's index to look up the
    // duty there.
    cmbTugas->offer(entries);
    showCourse();
}

void frmTesPengujian::showCourse()
{
    const auto duty = cmbTugas->index();
    const auto semester = findSemester(cmbSemester->text());
    const auto course = duty && semester ? std::optional(Course{m_duties.at(*duty), *semester}) : std::nullopt;
    analysisTab->showCourse(course);
    testsTab->showCourse(course);
    // Comes after the tests tab has its new course, because only then is its current key one of
    // that course.
    itemsTab->showTest(testsTab->currentKey());
}

void frmTesPengujian::enterTab()
{
    // The list is read again on each change of tab with the same test highlighted, and the items
    // tab then gets the key from the fresh list.
    testsTab->browse(testsTab->currentKey());
    itemsTab->showTest(testsTab->currentKey());
    currentTab()->takeFocus();
}

/// What is being typed belongs to one course and one tab, so neither can be left before it is saved or cancelled.
void frmTesPengujian::holdWhileEditing()
{
    const bool editing = currentTab()->isEditing();
    setAllEnabled({cmbKelas, cmbTugas, cmbSemester}, !editing);
    // With the second tab being edited, indexes 0 and 2 are disabled and index 1 stays open.
    for (int index = 0; index < tabRencana->count(); ++index)
        tabRencana->setTabEnabled(index, !editing || index == tabRencana->currentIndex());
}

} // namespace sorandi::planning
