#pragma once

#include "editions/scoring/one_step_tests.h"
#include "editions/scoring/score_transfers.h"
#include "widgets/child_window.h"
#include "widgets/progress_bar.h"
#include "widgets/wait_cursor.h"

namespace sorandi::editions {

/// The texts that tell the windows of one-step tests apart, beside those of the set-up kind.
struct OneStepTexts {
    const char* noTests;  ///< "Cari" without a test of the window's type.
    const char* notFound; ///< "Cari" with a code that is not one of them.
    const char* saved;
    const char* removed; ///< Null where a delete says nothing.
    const char* processed;
};

/// What the set-up windows of one-step tests and the transfer windows share: a one-step test in its boxes, its
/// set-up behind the gate of its duty, and the transfer of its finished scores from its workbook. Each window makes
/// the boxes that differ in kind (lists in the one, typed text in the other) and says which box is in which state.
class OneStepForm : public ChildWindow {
public:
    /// The buttons' operations, also of the buttons that a window keeps hidden. "Baru" is "Batal" while adding.
    void Baru();
    void Ubah();
    void Simpan();
    void Hapus();
    void Cari();
    /// "&Transfer Nilai" offers the choice of attempt, whose Enter imports the shown test's workbook; the attitude
    /// test has no choice and imports at once.
    void Transfer();
    void ImportScores();
    void Proses();
    /// Enter in the indicator box (or at its place where a window has none): the test may be saved, and is not
    /// transferred before.
    void indicatorEntered();

    /// How long the processing holds still after the user's OK, with the hourglass, before it runs.
    static inline std::chrono::milliseconds processingPause{5000};

protected:
    /// The boxes that the window makes itself.
    struct Boxes {
        TextBox* aspect;
        Field* kelas;
        Field* semester;
        Field* teacher;
        Field* kind;
        Field* form;
        Label* lblPeruntukan;
    };

    OneStepForm(Context& context, const QString& caption, const OneStepKind& setUp, const OneStepTexts& texts);
    /// Wires the boxes in the order of entry; the window calls it once it has made them.
    void setBoxes(const Boxes& boxes);

    /// The states: browse the shown test, add a new one, edit the shown one, and empty, with no test of the window's
    /// type. Each window sets the rest of a state on its own boxes.
    void KondisiHanyaTampilkan();
    virtual void browsing() = 0;
    void KondisiMauIsiData();
    virtual void openForNewTest() = 0;
    void KondisiMauUbahData();
    void KondisiRecordKosong();
    virtual void emptied() = 0;
    /// Lock and unlock the test's fields, with the date picker disabled; the unlocking moves to the subject.
    void KunciTextEditor();
    void BukaTextEditor();

    /// Shows the test's fields that every window has; the window shows the rest.
    void TampilkanData(const Record& test);
    virtual void showRest(const Record& test) = 0;
    /// What the subject list offers after "Baru" and its cancel.
    virtual QStringList subjectList() = 0;
    /// Offers the teachers found for the subject, class and semester.
    virtual void offerTeacherNames(const QStringList& NamaGuru) = 0;
    /// The rows that Enter in the subject shows before the aspect box's own list; no value for that list.
    virtual std::optional<QStringList> typedAspectRows(const QString& /*namaMP*/) { return std::nullopt; }
    /// A test found by the code lookup, beside its form, date and number of items.
    virtual void codeFound(const Record&) {}
    /// The entry's fields that only the window has.
    virtual void completeEntry(OneStepTest& test) const = 0;
    /// After the save has shown the saved test.
    virtual void saved() = 0;
    /// After "Cari" has shown the test found.
    virtual void found() {}
    /// "Cari" answered with a single blank.
    virtual void searchDropped() {}
    virtual void completeRun(TransferRun& run) const = 0;
    virtual void afterProcessing() {}

    /// The test's fields that the window has in all its states.
    std::vector<Field*> testFields() const;

    /// Loads the window's tests: browses the last of them, or is empty.
    void load();
    /// Browses the test with this code, or the first or last of the window's tests; false when it has none.
    bool browse(const std::optional<QString>& KodeTes = std::nullopt, bool first = false);
    void cancel();
    void chooseSubject(bool alone = false);
    void DG1();
    void checkTeacher();
    /// A new subject, class, semester or teacher needs the teacher check again.
    void forgetDuty();

    const OneStepKind& m_setUp;
    const OneStepTexts m_texts;
    Boxes m_boxes{};
    std::optional<Record> m_shown;
    bool statusubah = false;
    /// The teacher's NIP that the teacher check found, or that the shown test holds; no box shows it.
    QString m_NIP;
    /// The class and subject whose teacher holds the duty under the skills subject; none in the set-up windows.
    const char* m_skillsClass = nullptr;
    const char* m_skillsSubject = nullptr;
    /// Whether a staged workbook enables "&Proses Nilai" or only moves the focus to it.
    bool m_stagingEnablesProcessing = false;
    /// Whether the choice of attempt is locked and unlocked with the test's fields.
    bool m_attemptWithFields = false;

    Picker* cmbMapel = new Picker(this, "cmbMapel", {}, {.width = 30});
    TextBox* txtKodeMapel = new TextBox(this, "txtKodeMapel", {.width = 10});
    TextBox* txtKodeTes = new TextBox(this, "txtKodeTes", {.upper = true, .width = 12});
    DatePicker* DTPicker1 = new DatePicker(this, "DTPicker1");
    TextBox* TxtJumSoal = new TextBox(this, "TxtJumSoal", {.width = 6});
    Grid* DataGrid1 = new Grid(this, "DataGrid1", {}, {{"Aspek", 40}});
    Picker* cmbPeruntukan = new Picker(this, "cmbPeruntukan", {"Perdana", "Remedial"});
    ProgressBar* ProgressBar1 = new ProgressBar(this, "ProgressBar1");
    Button* cmdBaru = new Button(this, "cmdBaru", "Baru");
    Button* cmdUbah = new Button(this, "cmdUbah", "Ubah");
    Button* cmdSimpan = new Button(this, "cmdSimpan", "&Simpan");
    Button* cmdHapus = new Button(this, "cmdHapus", "Hapus");
    Button* cmdCari = new Button(this, "cmdCari", "Cari");
    Button* cmdExit = new Button(this, "cmdExit", "Exit");
    Button* cmdTransfer = new Button(this, "cmdTransfer", "&Transfer Nilai");
    Button* cmdProses = new Button(this, "cmdProses", "&Proses Nilai");

private:
    std::vector<Field*> editorFields() const;
    OneStepTest entry() const;
    void pickAspect(const QString& Aspek);
    void offerTeachers();
    void lookUpCode();
};

} // namespace sorandi::editions
