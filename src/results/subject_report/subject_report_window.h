#pragma once

#include "results/selection/choices.h"
#include "widgets/child_window.h"
#include "widgets/pickers.h"

namespace sorandi::results {

/// Leads a teacher to the tests of one KD, prints their report and posts its students to the ledgers.
class FrmCetakTesMP1 : public ChildWindow {
public:
    explicit FrmCetakTesMP1(Context& context);

private:
    /// The pickers in the order in which they are confirmed. Only a selection that is confirmed to its end is printed,
    /// because a mark posted under a half-changed selection would land in another class's or KD's columns.
    enum class Step { Subject, Variant, Class, Activity, Group, Semester, Type, Aspect, Standard, Competency, Done };

    void layOut();
    void wire(Step step, Picker* picker, Action action);

    void confirmSubject();
    void confirmVariant(const Picker* picker);
    void confirmClass();
    void confirmSemester();
    void confirmType();
    void refuseType(const QString& reason);
    void confirmAspect();
    void confirmStandard(StandardEntry entry);
    void confirmCompetency();
    void DG2(const Records& tests);

    void offerGroups(Step confirmed);
    /// Gives a step's picker a new list, which empties it and so reopens the step.
    void offer(Picker* picker, Step step, const QStringList& items);
    /// Moves the focus on to `next`. The step counts as confirmed only when all before it are.
    void advance(Step step, Step next);
    /// The step and all after it must be confirmed again.
    void reopen(Step step);
    void enablePrinting();
    /// What takes the focus for a step; null for the variant of a subject that has none.
    QWidget* controlOf(Step step) const;
    Picker* variantPicker() const;
    /// What the pickers show; no value while the class, the semester or the type is none of its list.
    std::optional<Selection> selection() const;

    void printReport();
    void tellOfNoTests(const Selection& selection);

    Picker* cmbMapel = new Picker(this, "cmbMapel", subjectNames(db()), {.width = 32});
    Picker* cmbAgama = new Picker(this, "cmbAgama", offeredVariants(SubjectNumber::Religion), {.width = 24});
    Picker* cmbSEN = new Picker(this, "cmbSEN", offeredVariants(SubjectNumber::Arts), {.width = 24});
    Picker* cmbKET = new Picker(this, "cmbKET", {"Kerajinan", "Teknologi"}, {.width = 24});
    Picker* cmbEksKul = new Picker(this, "cmbEksKul");
    Picker* cmbKelasi = classPicker(this, "cmbKelasi");
    Picker* cmbPararel = groupPicker(this);
    Picker* cmbSemester = new Picker(this, "cmbSemester", semesterLabels());
    Picker* cmbTipeTes = new Picker(this, "cmbTipeTes", testTypeTexts(), {.width = 32});
    Picker* cmbAspek = new Picker(this, "cmbAspek", {}, {.width = 32});
    Picker* cmbSK = new Picker(this, "cmbSK");
    Memo* txtSK = new Memo(this, "txtSK", 2);
    Picker* cmbKD = new Picker(this, "cmbKD");
    Memo* txtKD = new Memo(this, "txtKD", 2);
    Label* lblJumlahTes = new Label(this, "lblJumlahTes");
    Grid* DataGrid2 = new Grid(this, "DataGrid2", "Daftar Tagihan berdasarkan Kompetensi Dasar");
    Button* cmdCetak = new Button(this, "cmdCetak", "&Cetak");
    Button* cmdKeluar = new Button(this, "cmdKeluar", "&Exit");

    Subject m_subject;
    QString m_Ekstensi;
    std::optional<TestType> m_type;
    Step m_awaited = Step::Subject;
    /// A refused type ends all printing from this window.
    bool m_refused = false;
};

} // namespace sorandi::results
