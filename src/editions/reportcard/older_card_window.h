#pragma once

#include "editions/reportcard/older_card.h"
#include "reportcard/card_holder.h"
#include "reportcard/group_list.h"
#include "widgets/child_window.h"
#include "widgets/pickers.h"

namespace sorandi::editions {

/// What the older card's window and its alumni copy share: the steps from the semester to the school year, and
/// the page choice that prints one page of the picked student as a document of its own.
class OlderCardWindow : public ChildWindow {
protected:
    OlderCardWindow(Context& context, const QString& caption, CardEdition edition);

    /// Lays out the controls that are not the pickers of the class, and wires them.
    void connectCommon();
    /// Offers the teachers and moves on to the homeroom teacher.
    void offerHomeroomTeachers();
    /// Splits the school year and confirms the homeroom teacher; then the name box is open.
    void confirmSchoolYear();

    /// The page's heading and signatures; no value while the class or the semester is none of the card's.
    virtual std::optional<OlderCard> chosenCard() const = 0;
    /// After the last page, on to the next student.
    virtual void nextStudent() = 0;
    /// Whether the page choice may be offered; the window tells the user why not.
    virtual bool mayPrint() { return true; }

    /// The parts of the card that both windows fill alike.
    OlderCard cardOf(const CardStudent& student) const;

    Picker* cmbSemester = new Picker(this, "cmbSemester", semesterCodes(), {.width = 12});
    TeacherPicker* cmbWali = new TeacherPicker(this, "cmbWali");
    Picker* cmbTahunAjaran = new Picker(this, "cmbTahunAjaran", {}, {.width = 16});
    TextBox* Text1 = new TextBox(this, "Text1", {.width = 6});
    TextBox* Text5 = new TextBox(this, "Text5", {.width = 6});
    TextBox* txtNama = new TextBox(this, "txtNama", {.width = 30});
    TextBox* txtNIS = new TextBox(this, "txtNIS", {.width = 15});
    Picker* cmbHalCetak = new Picker(this, "cmbHalCetak", {}, {.width = 52});
    Button* cmdCetak = new Button(this, "cmdCetak", "&Cetak");
    Button* cmdExit = new Button(this, "cmdExit", "&Exit");

    /// The teacher confirmed by the school year's Enter, who signs as homeroom teacher.
    QString m_NipWali;

private:
    void printChosenPage();
    /// Tells that the student's rows are missing and gives the page choice back.
    void refusePage();

    CardEdition m_edition;
};

/// The older edition of the semester report card: three pages of one student, from the older per-class ledgers and
/// comment tables.
class frmRapor : public OlderCardWindow {
public:
    explicit frmRapor(Context& context);

private:
    reportcard::GroupList groupList() const;
    void TampilkanData(const QString& NIS);
    std::optional<OlderCard> chosenCard() const override;
    void nextStudent() override;

    Picker* cmbKelas = classPicker(this);
    Picker* cmbPararel = groupPicker(this);
    DatePicker* DTPicker1 = new DatePicker(this, "DTPicker1");
    Grid* DataGrid4 = new Grid(this, "DataGrid4", {}, {{"NIS", 15}, {"NAMA SISWA", 50}});

    /// Held from one pick to the next, whatever happens to the boxes meanwhile.
    reportcard::CardHolder m_picked;
};

} // namespace sorandi::editions
