#pragma once

#include "editions/reportcard/older_learning_results.h"
#include "reportcard/card_holder.h"
#include "reportcard/group_list.h"
#include "widgets/child_window.h"
#include "widgets/pickers.h"

namespace sorandi::editions {

/// The older edition of the semester report card: three pages of one student, each a document of its own, from the
/// older per-class ledgers and comment tables.
class frmRapor : public ChildWindow {
public:
    explicit frmRapor(Context& context);

private:
    void connectChoices();
    void splitSchoolYear();

    reportcard::GroupList groupList() const;
    void TampilkanData(const QString& NIS);

    /// No value while the class or the semester is none of the card's.
    std::optional<OlderCard> chosenCard() const;
    void printChosenPage();
    /// Tells that the student's rows are missing and gives the page choice back.
    void refusePage();

    Picker* cmbKelas = classPicker(this);
    Picker* cmbPararel = groupPicker(this);
    Picker* cmbSemester = new Picker(this, "cmbSemester", semesterCodes(), {.width = 12});
    TeacherPicker* cmbWali = new TeacherPicker(this, "cmbWali");
    DatePicker* DTPicker1 = new DatePicker(this, "DTPicker1");
    Picker* cmbTahunAjaran = new Picker(this, "cmbTahunAjaran", {}, {.width = 16});
    TextBox* Text1 = new TextBox(this, "Text1", {.width = 6});
    TextBox* Text5 = new TextBox(this, "Text5", {.width = 6});
    TextBox* txtNama = new TextBox(this, "txtNama", {.width = 30});
    TextBox* txtNIS = new TextBox(this, "txtNIS", {.width = 15});
    Grid* DataGrid4 = new Grid(this, "DataGrid4", {}, {{"NIS", 15}, {"NAMA SISWA", 50}});
    Picker* cmbHalCetak = new Picker(this, "cmbHalCetak", {}, {.width = 52});
    Button* cmdCetak = new Button(this, "cmdCetak", "&Cetak");
    Button* cmdExit = new Button(this, "cmdExit", "&Exit");

    /// The teacher confirmed by the school year's Enter, who signs as homeroom teacher.
    QString m_NipWali;
    /// Held from one pick to the next, whatever happens to the boxes meanwhile.
    reportcard::CardHolder m_picked;
};

} // namespace sorandi::editions
