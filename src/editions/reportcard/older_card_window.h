#pragma once

#include "editions/reportcard/older_attainment.h"
#include "editions/reportcard/older_card.h"
#include "reportcard/card_holder.h"
#include "reportcard/group_list.h"
#include "reportcard/page_chooser.h"
#include "widgets/child_window.h"
#include "widgets/pickers.h"

namespace sorandi::editions {

/// The pages that the windows print: the three of the page choice, and two forms of them that no control asks for.
enum class OlderPage { Results, Attainment, Appendix, AspectAttainment, ShortAppendix };

/// What the older card's window and its alumni copy share: the steps from the semester to the school year, and
/// the page choice that prints one page of the picked student as a document of its own.
class OlderCardWindow : public ChildWindow {
public:
    // Operations of an earlier layout that no control starts.

    /// The window's second way out.
    void Unload() { close(); }
    /// Upper-cases a typed key in place, the key code of a character, Enter being 13. Enter would open a box of an
    /// earlier layout, which the window has not.
    void upperCaseKey(int& key);
    /// Upper-cases a typed key in place; Enter opens the name box. The two boxes whose sum it kept on the way are
    /// not on the window, so nothing is kept.
    void upperCaseKeyToName(int& key);
    /// The second page in its aspect form for the picked student; then the page choice again.
    void CetakKetercapaianLegger() { printOlderPage(OlderPage::AspectAttainment); }
    /// The third page with the shorter activity block; then on to the next student.
    void CetakTigaEkstrakurikuler() { printOlderPage(OlderPage::ShortAppendix); }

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
    /// Prints a page of the chosen card, or says why not and gives the page choice back; then the page choice again,
    /// or after an appendix the next student.
    void printOlderPage(OlderPage page);

    Picker* cmbSemester = new Picker(this, "cmbSemester", semesterCodes(), {.width = 12});
    TeacherPicker* cmbWali = new TeacherPicker(this, "cmbWali");
    Picker* cmbTahunAjaran = new Picker(this, "cmbTahunAjaran", {}, {.width = 16});
    TextBox* Text1 = new TextBox(this, "Text1", {.width = 6});
    TextBox* Text5 = new TextBox(this, "Text5", {.width = 6});
    TextBox* txtNama = new TextBox(this, "txtNama", {.width = 30});
    TextBox* txtNIS = new TextBox(this, "txtNIS", {.width = 15});
    /// The picked student's religion, which no page prints; the box and its label stay hidden.
    TextBox* txtAgama = new TextBox(this, "txtAgama", {.width = 15});
    Label* lblAgama = new Label(this, "lblAgama", "Agama");
    reportcard::PageChooser* cmbHalCetak = new reportcard::PageChooser(this, 52);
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

    // Operations of an earlier layout that no control starts.

    /// The first page for the picked student, as the page choice prints it; then the page choice again.
    void CetakNilaiHalaman1() { printOlderPage(OlderPage::Results); }
    /// Row 08 of the second page in its aspect form, for the picked student; no value while the class or the
    /// semester is none of the card's.
    std::optional<OlderAttainmentRow> KetercapaianLeggerBaris08();
    /// Empties the selection and starts again from the class.
    void KosongkanData();
    /// The school year's first year, and on to the semester.
    void schoolYearToSemester();
    /// Picks the student with this number, showing the list; a number that is not in the register picks nobody.
    void lookUpNumber(const QString& NIS);
    /// Picks the student with this number when he is in the chosen class and group, and hides the list.
    void pickInGroup(const QString& NIS);

private:
    reportcard::GroupList groupList() const;
    void TampilkanData(const QString& NIS);
    void showPicked(const reportcard::CardHolder& holder);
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
