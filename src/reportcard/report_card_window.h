#pragma once

#include "reportcard/card/report_card.h"
#include "reportcard/group_list.h"
#include "reportcard/page_chooser.h"
#include "widgets/child_window.h"
#include "widgets/pickers.h"

namespace sorandi::reportcard {

/// Prints the three pages of one student's report card, each as a document of its own.
class frmRaporBaru : public ChildWindow {
public:
    explicit frmRaporBaru(Context& context);

    // Operations of an earlier layout that no control starts.

    /// The window's second way out.
    void Unload() { close(); }
    /// Opens the name box, as the steps before it do.
    void openNameBox() { openAndFocus(txtNama); }
    /// Upper-cases a typed key in place. Enter would open a control of an earlier layout, which the window has not.
    static void upperCaseKey(int& key) { key = upperCasedKey(key); }
    /// Upper-cases a typed key in place; Enter opens the name box. The sum it worked out on the way was kept nowhere.
    void upperCaseKeyToName(int& key);
    /// Empties the student and the class, group and semester, and starts again from the class.
    void KosongkanData();
    /// Picks the student with this number when he is in the chosen class and group, and hides the list.
    void pickInGroup(const QString& NIS);
    /// Picks the student who has both this number and this exam number, showing the list; nobody else.
    void lookUpNumber(const QString& NIS, const QString& NoPeserta);
    /// The picked student's row of the chosen semester's ledger; no value while the semester is none of the two.
    std::optional<Record> BukaLedger() const;

private:
    GroupList groupList() const;
    void connectChoices();
    void confirmHomeroomTeacher();
    void followSchoolYear();
    std::optional<Semester> chosenSemester() const;

    void TampilkanData(const QString& NIS);

    /// No value, with the user told or led to what is missing, while the card cannot be printed.
    std::optional<ReportCard> printableCard();
    void prepareCard();
    void printChosenPage();

    Picker* cmbKelas = classPicker(this);
    Picker* cmbPararel = groupPicker(this);
    Picker* cmbSemester = new Picker(this, "cmbSemester", semesterCodes(), {.width = 12});
    TeacherPicker* cmbWali = new TeacherPicker(this, "cmbWali");
    Picker* cmbTahunAjaran = new Picker(this, "cmbTahunAjaran", {}, {.width = 12});
    DatePicker* DTPicker1 = new DatePicker(this, "DTPicker1");
    TextBox* txtNIS = new TextBox(this, "txtNIS", {.width = 15});
    TextBox* txtNama = new TextBox(this, "txtNama", {.width = 30});
    PageChooser* cmbHalCetak = new PageChooser(this, 52);
    Button* cmdCetak = new Button(this, "cmdCetak", "&Cetak");
    Button* cmdExit = new Button(this, "cmdExit", "&Exit");
    Grid* DataGrid4 = new Grid(this, "DataGrid4", {}, {{"NIS", 15}, {"NAMA SISWA", 50}});

    /// Held from one pick to the next, whatever happens to the boxes meanwhile.
    CardHolder m_picked;
};

} // namespace sorandi::reportcard
