/*
 * Leads the user from the choice of class, semester, teacher and date to the printing of a
 * student's three pages. A pick fills m_picked, Cetak stores the marks through prepareCard and
 * opens the page list, and Enter there prints one page. printableCard builds the card anew from
 * m_picked and the controls each time, so a changed semester or date counts from the next page on.
 */
#include "reportcard/report_card_window.h"

#include "domain/dates.h"
#include "domain/roster.h"
#include "platform/clock.h"
#include "reportcard/appendix/appendix_print.h"
#include "reportcard/attainment/attainment_print.h"
#include "reportcard/card/student_ledgers.h"
#include "reportcard/group_list.h"
#include "reportcard/learning/learning_results_print.h"

#include <QRegularExpression>

namespace sorandi::reportcard {
namespace {

const QString resultsPage = "halaman 1 : LAPORAN HASIL BELAJAR";
const QString attainmentPage = "halaman 2 : LAPORAN KETERCAPAIAN KOMPETENSI";
const QString appendixPage = "halaman 3 : LAMPIRAN LAPORAN HASIL BELAJAR";

QStringList offeredSchoolYears()
{
    // In the school year 2007/2008 the year before equals the fixed entry, and removeDuplicates
    // leaves one of them. Sorting as text gives the order of time because the years have four
    // digits.
    const SchoolYear current = SchoolYear::of(today());
    QStringList years = {"2006/2007", SchoolYear{current.startYear - 1}.text(), current.text()};
    years.removeDuplicates();
    years.sort();
    return years;
}

/// The school year that a text such as "2006/2007" begins with.
std::optional<SchoolYear> findSchoolYear(const QString& text)
{
    // Four digits starting with 19 or 20 are enough, so "2007" counts before the rest is typed,
    // while "200" gives no value.
    static const QRegularExpression firstYear(R"(^\s*((19|20)\d\d))");
    const QRegularExpressionMatch match = firstYear.match(text);
    return match.hasMatch() ? std::optional(SchoolYear{match.captured(1).toInt()}) : std::nullopt;
}

} // namespace

frmRaporBaru::frmRaporBaru(Context& context) : ChildWindow(context, "Mencetak Nilai Rapor")
{
    showClock("dd-mmm-yyyy");
    setBody(Column{
        Group{"Nilai Rapor Siswa",
              Column{
                  Row{
                      Form{{"Kelas", cmbKelas}, {"Pararel/RB.", cmbPararel}, {"Semester", cmbSemester}},
                      Form{{"Wali Kelas", cmbWali}, {"Tahun Pelajaran", cmbTahunAjaran}, {"Tgl. Cetak", DTPicker1}},
                      Form{{"Nama Siswa", txtNama}, {"No.Induk", txtNIS}},
                  },
                  studentListHint(this, "panah bawah"),
              }},
        DataGrid4,
        // The caption comes and goes with the page picker.
        ButtonBar{"Pilih halaman dengan panah, lalu Enter:", cmbHalCetak, cmdCetak, cmdExit},
    });
    cmbTahunAjaran->setItems(offeredSchoolYears());
    // Called once by hand, so that the date has its range before the year is first edited.
    followSchoolYear();
    DTPicker1->setToolTip("Perhatikan dan sesuaikan tanggal cetak rapor ini!");
    txtNIS->setLocked(true);
    // The order matters: offer() starts at the first item. printChosenPage compares the chosen
    // text with these same constants.
    cmbHalCetak->setItems({resultsPage, attainmentPage, appendixPage});
    setAllVisible({cmbHalCetak, DataGrid4}, false);
    cmdCetak->setEnabled(false);

    connectChoices();
    connectGroupList(db(), groupList(), [this](const QString& NIS) { TampilkanData(NIS); });
    onClick(cmdCetak, [this] { prepareCard(); });
    onEnter(cmbHalCetak, [this] { printChosenPage(); });
    onClick(cmdExit, [this] { close(); });
}

// Enter walks from class to group, semester, teacher, school year, date and name. The step from
// the year waits until the semester box holds a valid code.
void frmRaporBaru::connectChoices()
{
    onEnter(cmbKelas, [this] { offerGroups(db(), cmbKelas, cmbPararel); });
    focusChain({cmbPararel, cmbSemester});
    onEnter(cmbSemester, [this] {
        cmbWali->offerTeachers(db());
        focusOn(cmbWali);
    });
    onEnter(cmbWali, [this] { confirmHomeroomTeacher(); });
    onEdit(cmbTahunAjaran, [this] { followSchoolYear(); });
    onEnter(cmbTahunAjaran, [this] {
        if (chosenSemester())
            focusOn(DTPicker1);
    });
    focusChain({DTPicker1, txtNama});
}

void frmRaporBaru::confirmHomeroomTeacher()
{
    if (cmbWali->teacher(db()))
        focusOn(cmbTahunAjaran);
    else
        showError("Belum ada data guru yang tercatat disini!. Check kembali data Anda!");
}

void frmRaporBaru::followSchoolYear()
{
    // A text without a recognisable year falls back on the current school year.
    const SchoolYear year = findSchoolYear(cmbTahunAjaran->text()).value_or(SchoolYear::of(today()));
    // The same first day means the same year, so a date that the user has set survives an edit
    // from "2006/2007" to "2006/".
    if (DTPicker1->minimumDate() == year.firstDay())
        return;
    // The range goes first, since the old one may not admit the new date. For a past year today is
    // then clamped to its last day, for a coming one to its first.
    DTPicker1->setDateRange(year.firstDay(), year.lastDay());
    DTPicker1->setDate(std::clamp(today(), year.firstDay(), year.lastDay()));
}

std::optional<Semester> frmRaporBaru::chosenSemester() const
{
    // The text must equal one of the offered codes; a half-typed one gives no value.
    return semesterCodes().contains(cmbSemester->text()) ? findSemester(cmbSemester->text()) : std::nullopt;
}

void frmRaporBaru::TampilkanData(const QString& NIS)
{
    // Printing takes the student from m_picked; the two boxes merely show him.
    m_picked = readCardHolder(db(), NIS);
    txtNIS->setText(m_picked.student.NIS);
    txtNama->setText(m_picked.student.Namalengkap);
    openAndFocus(cmdCetak);
    // The page list stays away until Cetak is used again, so that prepareCard stores the new
    // student's marks before his pages are printed.
    cmbHalCetak->hide();
    cmbHalCetak->setEnabled(false);
}

GroupList frmRaporBaru::groupList() const
{
    return {cmbKelas, cmbPararel, txtNama, DataGrid4, cmdCetak};
}

void frmRaporBaru::upperCaseKeyToName(int& key)
{
    reportcard::upperCaseKeyToName(txtNama, key);
}

void frmRaporBaru::KosongkanData()
{
    // Emptying the boxes alone would leave the old student picked, since printableCard does not
    // read him from them.
    m_picked = {};
    reportcard::KosongkanData(groupList(), {txtNIS}, cmbSemester);
}

void frmRaporBaru::pickInGroup(const QString& NIS)
{
    reportcard::pickInGroup(db(), groupList(), NIS, [this](const QString& picked) { TampilkanData(picked); });
}

void frmRaporBaru::lookUpNumber(const QString& NIS, const QString& NoPeserta)
{
    DataGrid4->show();
    // Both numbers must match; otherwise the list stays open and the earlier pick stands.
    const std::optional<CardHolder> holder = findCardHolder(db(), NIS);
    if (holder && holder->student.NoPeserta == NoPeserta)
        TampilkanData(NIS);
}

std::optional<Record> frmRaporBaru::BukaLedger() const
{
    const std::optional<Semester> semester = chosenSemester();
    if (!semester)
        return std::nullopt;
    return reportcard::BukaLedger(db(), m_picked.student, *semester);
}

std::optional<ReportCard> frmRaporBaru::printableCard()
{
    // Checked before the semester, so the user hears of the missing cover first.
    if (!isRegistered(m_picked.NoReg)) {
        showInformation("Sampul Rapor Siswa ber Nomor Induk :   " + m_picked.student.NIS +
                        "   BELUM DICETAK!!. Sebelum mencetak Nilai Rapor, Anda harus mencetak Sampul Rapor a/n. Siswa "
                        "tersebut terlebih dahulu!");
        return std::nullopt;
    }
    const std::optional<Semester> semester = chosenSemester();
    if (!semester) {
        focusOn(cmbSemester);
        return std::nullopt;
    }
    // The name goes on the card as it stands in the box; when it matches no teacher, the NIP is
    // that of an empty Teacher.
    const Teacher homeroom{cmbWali->teacher(db()).value_or(Teacher()).NIP, cmbWali->text()};
    return reportCardOf(db(), m_picked, {*semester, homeroom, cmbTahunAjaran->text(), DTPicker1->date()});
}

void frmRaporBaru::prepareCard()
{
    const std::optional<ReportCard> card = printableCard();
    if (!card)
        return;
    IsiDataRapor(db(), *card);
    cmbHalCetak->offer();
}

void frmRaporBaru::printChosenPage()
{
    const QString page = cmbHalCetak->text();
    // A text that is none of the pages skips printableCard, so nothing is printed and no message
    // appears.
    const std::optional<ReportCard> card = cmbHalCetak->items().contains(page) ? printableCard() : std::nullopt;
    if (!card)
        return;
    // Named after the choice too, so that a student's cards of two semesters, or of two classes, are told apart.
    const QString chosen = chosenGroup(cmbKelas->text(), cmbPararel->text()) + " " + semesterCode(card->semester);
    // Each branch gathers its data just before drawing. The check against the list's items leaves
    // the appendix as the only page for the last branch.
    if (page == resultsPage)
        print(CetakHalaman1(*card, prepareLearningResults(db(), *card)), chosen);
    else if (page == attainmentPage)
        print(CetakHalaman2(*card, readAttainment(db(), *card)), chosen);
    else
        print(CetakHalaman3(*card, prepareAppendix(db(), *card)), chosen);

    // With Cetak disabled, the name box does not open the list when it gets the focus below. The
    // page list stays usable, so the next page needs no second Cetak.
    cmdCetak->setEnabled(false);
    if (page == appendixPage) {
        txtNama->clear(); // The card is complete: on to the next student.
        focusOn(txtNama);
    } else {
        focusOn(cmbHalCetak);
    }
}

} // namespace sorandi::reportcard
