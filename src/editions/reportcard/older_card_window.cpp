/*
 * Leads the user field by field to a student and prints the pages of that student's card. Picking
 * a student fills `m_picked` and opens the print button, the button offers the list of pages, and
 * the choice passes through printChosenPage to printOlderPage. There the card is built anew from
 * the fields, the data of the page are read and the page is printed; after an appendix the window
 * turns to the next student, otherwise back to the list. OlderCardWindow holds the shared steps,
 * while frmRapor adds its layout, the order of its fields and the picked student.
 */
#include "editions/reportcard/older_card_window.h"

#include "domain/parent_links.h"
#include "domain/roster.h"
#include "domain/school_record.h"
#include "editions/reportcard/older_card_print.h"
#include "platform/failure.h"

namespace sorandi::editions {
namespace {

// These texts are both the entries of the page list and the keys by which printChosenPage
// recognises the choice, so both places must use the same constants.
const QString resultsPage = "halaman 1 : LAPORAN HASIL BELAJAR";
const QString attainmentPage = "halaman 2 : LAPORAN KETERCAPAIAN KOMPETENSI";
const QString appendixPage = "halaman 3 : LAMPIRAN LAPORAN HASIL BELAJAR";

} // namespace

OlderCardWindow::OlderCardWindow(Context& context, const QString& caption, CardEdition edition)
    : ChildWindow(context, caption), m_edition(edition)
{
}

// Sets the starting state: the teacher and the name wait until the steps before them are done, and
// printing waits for a picked student.
void OlderCardWindow::connectCommon()
{
    setAllEnabled({cmbWali, txtNama}, false);
    for (TextBox* box : {txtNIS, txtAgama, Text1, Text5})
        box->setLocked(true);
    setAllVisible({lblAgama, txtAgama}, false);
    cmbHalCetak->setItems({resultsPage, attainmentPage, appendixPage});
    cmbHalCetak->hide();
    cmdCetak->setEnabled(false);
    // The button prints nothing itself; if mayPrint agrees it offers the list, and entering a page
    // there starts the printing.
    onClick(cmdCetak, [this] {
        if (mayPrint())
            cmbHalCetak->offer();
    });
    onEnter(cmbHalCetak, [this] { printChosenPage(); });
    onClick(cmdExit, [this] { close(); });
}

void OlderCardWindow::offerHomeroomTeachers()
{
    cmbWali->offerTeachers(db());
    openAndFocus(cmbWali);
}

void OlderCardWindow::confirmSchoolYear()
{
    const QString year = cmbTahunAjaran->text();
    // "2006/2007" gives "2006" and, past the separator at position 4, "2007". A year typed by hand
    // needs the same form.
    Text1->setText(year.left(4));
    Text5->setText(year.mid(5, 4));
    const std::optional<Teacher> homeroom = cmbWali->teacher(db());
    // Without a teacher the name field is not opened and `m_NipWali` keeps its value, though both
    // year boxes are already filled.
    if (!homeroom) {
        showError("Belum ada data guru yang tercatat disini!. Check kembali data Anda!");
        return;
    }
    // Kept for cardOf, which can take only the teacher's name from the field.
    m_NipWali = homeroom->NIP;
    openAndFocus(txtNama);
}

// Fills what comes from the school's record and from the shared fields, read afresh for each card.
// Guardian, date and NoReg keep their defaults, so a caller must set those its edition prints.
OlderCard OlderCardWindow::cardOf(const CardStudent& student) const
{
    const SchoolRecord school = readSchoolRecord(db());
    return {.edition = m_edition,
            .student = student,
            .Namsek = school.Namsek,
            .NDS = school.NDS,
            .NamaKasek = school.NamaKasek,
            .NipKasek = school.NipKasek,
            .firstYear = Text1->text(),
            .secondYear = Text5->text(),
            .homeroom = cmbWali->text(),
            .NipWali = m_NipWali};
}

// The common way out when a card or its results cannot be read: the user gets the message for a
// missing row and returns to the page list, which printChosenPage had disabled.
void OlderCardWindow::refusePage()
{
    TampilkanErrorData(RowGone());
    openAndFocus(cmbHalCetak);
}

void OlderCardWindow::upperCaseKey(int& key)
{
    key = upperCasedKey(key);
}

void OlderCardWindow::upperCaseKeyToName(int& key)
{
    reportcard::upperCaseKeyToName(txtNama, key);
}

void OlderCardWindow::printChosenPage()
{
    static const std::pair<QString, OlderPage> choices[] = {{resultsPage, OlderPage::Results},
                                                            {attainmentPage, OlderPage::Attainment},
                                                            {appendixPage, OlderPage::Appendix}};
    const QString chosen = cmbHalCetak->text();
    // A text that matches none of the choices prints nothing and leaves the list as it is.
    for (const auto& [text, page] : choices)
        if (chosen == text) {
            cmbHalCetak->setEnabled(false);
            return printOlderPage(page);
        }
}

void OlderCardWindow::printOlderPage(OlderPage page)
{
    // Built again for each page, so a field changed since the last page counts at once.
    const std::optional<OlderCard> card = chosenCard();
    if (!card)
        return refusePage();
    // Refers into `card`, which therefore has to live until the page is printed.
    const CardStudent& student = card->student;
    const bool alumni = m_edition == CardEdition::Alumni;
    switch (page) {
    case OlderPage::Results: {
        // Of the readers here only this one can report that there is nothing to print; the others
        // return a page's data in any case.
        const std::optional<OlderLearningResults> results = readLearningResults(db(), student, m_edition);
        if (!results)
            return refusePage();
        print(CetakHalaman1(*card, *results));
        break;
    }
    case OlderPage::Attainment:
        print(CetakHalaman2(*card, alumni ? readAlumniAttainment(db(), student) : readOlderAttainment(db(), student)));
        break;
    case OlderPage::AspectAttainment:
        print(CetakHalaman2(*card, readAspectAttainment(db(), student, m_edition)));
        break;
    case OlderPage::Appendix:
        print(CetakHalaman3(*card, readOlderAppendix(db(), student, m_edition)));
        break;
    case OlderPage::ShortAppendix:
        print(CetakHalaman3(*card, readOlderAppendix(db(), student, m_edition, ActivityBlock::FirstThree)));
        break;
    }

    // Stays disabled until showPicked opens it for the next picked student; further pages of this
    // student are chosen from the list.
    cmdCetak->setEnabled(false);
    // The page choice is offered after every page, also one that no choice asked for.
    cmbHalCetak->show();
    // Either form of the appendix ends the student's card, so the window moves on to the next one.
    if (page == OlderPage::Appendix || page == OlderPage::ShortAppendix)
        nextStudent();
    else
        openAndFocus(cmbHalCetak);
}

frmRapor::frmRapor(Context& context)
    : OlderCardWindow(context, "Laporan Nilai Akhir Semester (Rapor) Siswa", CardEdition::Older)
{
    setBody(Column{
        Group{"Nilai Akhir Semester (Rapor) Siswa",
              Row{
                  Form{{"Kelas", cmbKelas}, {"Pararel/RB.", cmbPararel}, {"Semester", cmbSemester}},
                  Form{{"Wali Kelas", cmbWali}, {"Tgl. Cetak", DTPicker1}, {"Tahun Ajaran", cmbTahunAjaran}},
                  Form{{"Nama Siswa", txtNama}, {"No.Induk", txtNIS}, {lblAgama, txtAgama}, {"", Row{Text1, Text5}}},
              }},
        DataGrid4,
        ButtonBar{cmbHalCetak, cmdCetak, cmdExit},
    });
    orderTabs({cmdExit, DataGrid4});
    DTPicker1->setDate({2003, 12, 18});
    DTPicker1->setEnabled(false);
    cmbTahunAjaran->setItems({"2004/2005", "2005/2006", "2006/2007", "2007/2008", "2008/2009", "Tuliskan sendiri"});
    DataGrid4->hide();
    connectCommon();

    // Enter leads from class to parallel group, semester, teacher, print date, school year and
    // then the student's name. The groups depend on the class and are therefore offered only when
    // it is entered.
    onEnter(cmbKelas, [this] { offerGroups(db(), cmbKelas, cmbPararel); });
    focusChain({cmbPararel, cmbSemester});
    onEnter(cmbSemester, [this] { offerHomeroomTeachers(); });
    onEnter(cmbWali, [this] { openAndFocus(DTPicker1); });
    focusChain({DTPicker1, cmbTahunAjaran});
    onEnter(cmbTahunAjaran, [this] { confirmSchoolYear(); });
    connectGroupList(db(), groupList(), [this](const QString& NIS) { TampilkanData(NIS); });
}

// Bundles the fields that the shared group functions work on. They are given by position, so their
// order must stay that of GroupList.
reportcard::GroupList frmRapor::groupList() const
{
    return {cmbKelas, cmbPararel, txtNama, DataGrid4, cmdCetak};
}

void frmRapor::TampilkanData(const QString& NIS)
{
    showPicked(reportcard::readCardHolder(db(), NIS));
}

void frmRapor::showPicked(const reportcard::CardHolder& holder)
{
    // The whole holder is copied first, as the guardian is then replaced; the other way round the
    // copy would overwrite it.
    m_picked = holder;
    // The older card is signed by the father or guardian whom `IDOrtu` names, whoever else is in charge.
    m_picked.guardian = findFatherOfStudent(db(), holder.student.NIS).value_or(Record())["Nama"].text();
    txtNIS->setText(m_picked.student.NIS);
    txtNama->setText(m_picked.student.Namalengkap);
    txtAgama->setText(m_picked.religion);
    openAndFocus(cmdCetak);
}

std::optional<OlderAttainmentRow> frmRapor::KetercapaianLeggerBaris08()
{
    const std::optional<OlderCard> card = chosenCard();
    if (!card)
        return std::nullopt;
    // The namespace is needed: inside the class the plain name finds this method itself, which
    // hides the free function.
    return editions::KetercapaianLeggerBaris08(db(), card->student);
}

void frmRapor::KosongkanData()
{
    // Cleared along with the fields, as chosenCard takes number, name and guardian from here and
    // not from the text boxes.
    m_picked = {};
    // The older card also shows the picked student's religion, in its hidden box.
    reportcard::KosongkanData(groupList(), {txtNIS, txtAgama}, cmbSemester);
}

void frmRapor::schoolYearToSemester()
{
    // Sets the first year alone, which is enough for the older card because olderSchoolYear counts
    // the second from it.
    Text1->setText(cmbTahunAjaran->text().left(4));
    focusOn(cmbSemester);
}

void frmRapor::lookUpNumber(const QString& NIS)
{
    DataGrid4->show();
    // The name goes with the number, so that the pages never print one student's name over another's marks.
    if (const std::optional<reportcard::CardHolder> holder = reportcard::findCardHolder(db(), NIS))
        showPicked(*holder);
}

void frmRapor::pickInGroup(const QString& NIS)
{
    reportcard::pickInGroup(db(), groupList(), NIS, [this](const QString& picked) { TampilkanData(picked); });
}

std::optional<OlderCard> frmRapor::chosenCard() const
{
    const std::optional<SchoolClass> schoolClass = findClass(cmbKelas->text());
    // The text must be one of the listed codes before it is read as a semester; otherwise there is
    // no card and the page is refused.
    const std::optional<Semester> semester =
        semesterCodes().contains(cmbSemester->text()) ? findSemester(cmbSemester->text()) : std::nullopt;
    if (!schoolClass || !semester)
        return std::nullopt;
    // The student comes from the last pick, but class, group and semester from the fields as they
    // stand now, and the rows are searched with this combination.
    OlderCard card = cardOf({.NIS = m_picked.student.NIS,
                             .Namalengkap = m_picked.student.Namalengkap,
                             .schoolClass = *schoolClass,
                             .Pararel = cmbPararel->text(),
                             .semester = *semester});
    // Adds the two values that cardOf leaves open and this card prints.
    card.guardian = m_picked.guardian;
    card.date = DTPicker1->date();
    return card;
}

void frmRapor::nextStudent()
{
    txtNama->clear();
    // Lists the same class and group again, so the next student can be picked without going
    // through the earlier fields.
    listGroup(db(), groupList());
    focusOn(txtNama);
}

} // namespace sorandi::editions
