/*
 * Drives the report card window through keys, typed text and picks, and checks the focus, the
 * messages, the printed pages and what is stored. The steps build on one another: the boxes from
 * class to date settle the group, a pick from its list leads to Cetak, Cetak prepares the card,
 * and after that the page picker can print. Printing empties the name box and disables Cetak but
 * keeps the prepared card, so more pages can follow. The last test calls the window's own methods
 * directly.
 */
#include "card_test.h"

#include "platform/clock.h"
#include "reportcard/report_card_window.h"

namespace sorandi::test {
namespace {

using ReportCardWindow = CardTest;

TEST_F(ReportCardWindow, PrintsByKeysAloneAndEveryPageCarriesTheStudentInAnyOrder)
{
    const Student ani = enrol("12/IPS");
    school.addParents({.father = "H. AHMAD", .children = {ani}});
    chooseMenu("mnuRapor");
    // Return moves on from box to box, so the order of the texts is the order of the boxes. The
    // last one goes into the name box; it matches nobody, yet the group's only student is picked.
    enterEach({"12/IPS", "A", "SM 1", "DRA. NURHAYATI", "2006/2007", "20/01/2007", "someone else"});
    EXPECT_EQ(text("txtNama"), "ANI");
    EXPECT_EQ(text("DataGrid4"), "DAFTAR SISWA DI KELAS 12/IPS /PAR : A");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "cmbHalCetak");

    // Page 3 comes first to show that no page relies on an earlier one. It also sends the focus
    // back to the name box, while pages 1 and 2 leave it on the page picker.
    for (const int number : {3, 1, 2}) {
        const Document page = printPage(number);
        // Semesters are counted through all three classes: SM 1 of class 12 is 2 * 2 + 1 = 5.
        EXPECT_THAT(linesFrom(page, "Nama Sekolah", 4),
                    ElementsAre("Nama Sekolah|:|MA NEGERI CONTOH", "Nama Siswa|:|ANI",
                                "Nomor Induk|:|1001|Tahun Pelajaran|:|2006/2007",
                                "No.ID.Reg|:|131234567890/257100|Kelas/Semester|:|XII/Ilmu-Ilmu Sosial/ Semester : 5"));
        EXPECT_EQ(lineWith(page, "MERBALIN"), "MERBALIN, 20-Januari-2007");
        EXPECT_THAT(linesFrom(page, "H. AHMAD", 4), ElementsAre("H. AHMAD|DRA. NURHAYATI", "DRS. HASAN BASRI|NIP. 7701",
                                                                "NIP. 150000001", "Velkira (VKQ)"));
        EXPECT_EQ(focused(), number == 3 ? "txtNama" : "cmbHalCetak");
        EXPECT_EQ(text("txtNama"), "");
        EXPECT_FALSE(isEnabled("cmdCetak"));
    }
    // Not one of the three pages, so nothing may be printed.
    enter("cmbHalCetak", "halaman 4");
    EXPECT_THAT(takeDocuments(), IsEmpty());
}

// The title names the student's number, the page, the class, the parallel and the semester.
// Without the semester, the two cards of one school year would get the same name.
TEST_F(ReportCardWindow, APageIsNamedAfterTheChoiceSoThatEachSemestersCardHasItsOwnFile)
{
    const Student ani = enrol();
    for (const QString semester : {"SM 1", "SM 2"}) {
        SCOPED_TRACE(semester.toStdString());
        chooseGroup("10", semester);
        pick(ani);
        EXPECT_FALSE(pageChoiceTold());
        click("cmdCetak");
        EXPECT_TRUE(pageChoiceTold());
        EXPECT_EQ(printPage(1).title, "Rapor 1001 halaman 1 - kelas 10 A " + semester);
        EXPECT_EQ(printPage(3).title, "Rapor 1001 halaman 3 - kelas 10 A " + semester);
        pick(ani); // A new pick hides the page picker, and its line with it.
        EXPECT_FALSE(pageChoiceTold());
        // Closes the window so that the second semester begins from a fresh one, with no page
        // picker left over.
        closeWindows();
    }
}

// Two rules for the page picker: Cetak sets it to page 1, and Down moves on from the page just
// printed. The keys depend on where the focus is, so the ASSERTs stop the test as soon as a pick
// has gone wrong.
TEST_F(ReportCardWindow, CetakOffersTheFirstPageEachTimeAndDownLeadsOnFromThePageLastPrinted)
{
    const Student ani = enrol("10", "ANI");
    const Student budi = enrol("10", "BUDI");
    chooseGroup("10", "SM 2");
    press(Qt::Key_Down); // From the name box into the list, on ANI.
    press(Qt::Key_Return);
    ASSERT_EQ(text("txtNIS"), ani.NIS);
    press(Qt::Key_Return); // Cetak
    for (const QString page : {"halaman 1 : LAPORAN HASIL BELAJAR", "halaman 2 : LAPORAN KETERCAPAIAN KOMPETENSI",
                               "halaman 3 : LAMPIRAN LAPORAN HASIL BELAJAR"}) {
        // Cetak has already put page 1 in the picker, so a Down here would skip it.
        if (!page.startsWith("halaman 1"))
            press(Qt::Key_Down);
        EXPECT_EQ(text("cmbHalCetak"), page);
        press(Qt::Key_Return);
        EXPECT_EQ(takeDocument().title, "Rapor 1001 " + page.left(9) + " - kelas 10 A SM 2");
    }

    // The next student's card begins again at page 1, and not where the last one ended.
    ASSERT_EQ(focused(), "txtNama");
    // The first Down leads from the name box into the list, on ANI, and the second moves on to
    // BUDI.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    ASSERT_EQ(text("txtNIS"), budi.NIS);
    press(Qt::Key_Return);
    EXPECT_EQ(text("cmbHalCetak"), "halaman 1 : LAPORAN HASIL BELAJAR");
    press(Qt::Key_Return);
    EXPECT_EQ(takeDocument().title, "Rapor 1002 halaman 1 - kelas 10 A SM 2");
    press(Qt::Key_Down);
    EXPECT_EQ(text("cmbHalCetak"), "halaman 2 : LAPORAN KETERCAPAIAN KOMPETENSI");
}

// The messages are collected once at the end, which checks their order and also that the unknown
// semester SM 3 and the typed name "b" bring none.
TEST_F(ReportCardWindow, EachStepRefusesWhatItCannotUse)
{
    const Student budi = school.addStudent();
    open("frmRaporBaru");
    enter("11/IPA");
    enterEach({"10", "Z", "SM 3", "NOBODY"});
    // An unknown teacher keeps the focus on the box, so the next text entered replaces NOBODY.
    EXPECT_EQ(focused(), "cmbWali");
    enterEach({"DRA. NURHAYATI", "2006/2007"});
    EXPECT_EQ(focused(), "cmbTahunAjaran");
    // From here on the wrong entries are put right, so that the missing cover is the one thing
    // left to refuse.
    fill("txtNama", "b");
    choose("cmbPararel", "A");
    choose("cmbSemester", "SM 1");
    pick(budi);
    click("cmdCetak");

    EXPECT_THAT(
        takeTexts(),
        ElementsAre("Data Siswa di kelas tsb. belum tercatat! Check kembali data Anda!",
                    "Belum ada data guru yang tercatat disini!. Check kembali data Anda!",
                    " Tidak ada Siswa yang tercatat di Kelas 10 /Pararel : Z",
                    "Sampul Rapor Siswa ber Nomor Induk :   1001   BELUM DICETAK!!. Sebelum mencetak Nilai Rapor, "
                    "Anda harus mencetak Sampul Rapor a/n. Siswa tersebut terlebih dahulu!"));
    EXPECT_FALSE(isVisible("cmbHalCetak"));
    // The refusal comes before anything is written to the card's record.
    EXPECT_EQ(stored("Komentar", "RaporL1", budi), "NULL");
}

// The exam numbers run against the student numbers: 1001 has the later one. The list therefore
// changes its order when typing begins, and the typed "z", which neither name contains, does not
// shorten it.
TEST_F(ReportCardWindow, TypingListsTheGroupByExamNumberAndANewPickNeedsPreparingAgain)
{
    const Student late = school.addStudent({.more = {{"NoPeserta", "1A09009"}, {"TND", "1"}}});
    const Student early = enrol();
    prepare(late);
    focus("txtNama");
    EXPECT_THAT(rows("DataGrid4"), ElementsAre("1001|SISWA 1001", "1002|ANI"));
    type("z");
    EXPECT_THAT(rows("DataGrid4"), ElementsAre("1002|ANI", "1001|SISWA 1001"));
    EXPECT_FALSE(isEnabled("cmdCetak"));

    focus("DataGrid4");
    press(Qt::Key_Escape);
    EXPECT_EQ(focused(), "txtNama");
    EXPECT_FALSE(isVisible("DataGrid4"));
    // The new pick hides the page picker, so pages of the student prepared before cannot be
    // printed under the new name.
    pick(early);
    EXPECT_EQ(focused(), "cmdCetak");
    EXPECT_FALSE(isVisible("cmbHalCetak") || isVisible("DataGrid4"));
}

// Two teachers share one name, so the signature must follow the position in the list and not the
// text: the second entry signs with NIP 7702.
TEST_F(ReportCardWindow, TheChosenNamesakeSignsAndSoDoesWhoeverIsInCharge)
{
    school.addTeacher({.NIP = "7702", .NamaGuru = "DRA. NURHAYATI"});
    const Student ani = enrol();
    const ParentKeys parents = school.addParents({.children = {ani}});
    // The guardian's key decides who signs for the parents: the mother's key gives AMINAH, a dash
    // falls back to the father, and a key that nobody has leaves the place empty.
    const std::pair<Assignments, QString> links[] = {
        {{{"Wali", parents.mother}}, "AMINAH|DRA. NURHAYATI"},
        {{{"Wali", "-"}}, "AHMAD|DRA. NURHAYATI"},
        {{{"Wali", "OT00000099"}}, "DRA. NURHAYATI"},
    };
    for (const auto& [link, names] : links) {
        school.set("dataprisiswa", ani, link);
        prepare(ani);
        // Chosen after preparing, so the page must take the teacher from the box at the time of
        // printing.
        chooseAt("cmbWali", 1);
        EXPECT_THAT(linesFrom(printPage(1), "NURHAYATI", 2), ElementsAre(names, "DRS. HASAN BASRI|NIP. 7702"));
    }
}

// A school year runs from 1 August to 31 July, and today is moved to the nearer end when it lies
// outside. 7 October 2024 is too late for 2023/2024, too early for 2030/2031 and kept for
// 2024/2025.
TEST_F(ReportCardWindow, ThePrintDateStaysWithinTheChosenSchoolYear)
{
    setToday({2024, 10, 7});
    open("frmRaporBaru");
    EXPECT_THAT(items("cmbTahunAjaran"), ElementsAre("2006/2007", "2023/2024", "2024/2025"));
    choose("cmbTahunAjaran", "2023/2024");
    EXPECT_EQ(text("DTPicker1"), "31/07/2024");
    fill("cmbTahunAjaran", "2030/2031");
    EXPECT_EQ(text("DTPicker1"), "01/08/2030");
    choose("cmbTahunAjaran", "2024/2025");
    EXPECT_EQ(text("DTPicker1"), "07/10/2024");
}

TEST_F(ReportCardWindow, APageThatCannotBeStoredIsNotPrintedAndCanBeTriedAgain)
{
    const Student ani = enrol();
    prepare(ani);
    // Has to come after prepare(), which writes to the same table and would fail first.
    breakWritesTo("RaporL1");
    chooseAt("cmbHalCetak", 0);
    press(Qt::Key_Return);

    EXPECT_THAT(takeTexts(), ElementsAre("disk failure"));
    EXPECT_THAT(takeDocuments(), IsEmpty());
    // The counts are not kept either when the page fails, so a second attempt starts from the same
    // state.
    EXPECT_EQ(stored("Flag", "Rapor", ani), "NULL");
    EXPECT_TRUE(isEnabled("cmbHalCetak"));
}

TEST_F(ReportCardWindow, TheOlderRoutinesPickByNumberWithinTheGroupOpenTheLedgerAndEmptyTheChoice)
{
    const Student ani = enrol("10", "ANI");
    const Student budi = enrol("10", "BUDI");
    const Student cici = school.addStudent({.Namalengkap = "CICI", .Pararel = "B"});
    school.set("LedgerL", ani, {{"Fis", 80}});
    school.set("LedgerP", ani, {{"Fis", 70}});
    chooseGroup("10");
    // The window must already be open, which chooseGroup() has seen to. The cast to a reference
    // throws if another type of window is found.
    auto& window = dynamic_cast<reportcard::frmRaporBaru&>(*mainWindow().findWindow("frmRaporBaru"));

    window.lookUpNumber(budi.NIS, ani.NoPeserta); // The exam number is another student's.
    EXPECT_EQ(text("txtNIS"), "");
    EXPECT_TRUE(isVisible("DataGrid4"));
    window.lookUpNumber(budi.NIS, budi.NoPeserta);
    EXPECT_EQ(text("txtNama"), "BUDI");
    EXPECT_EQ(focused(), "cmdCetak");

    // A student outside the group leaves the earlier pick as it was.
    window.pickInGroup(cici.NIS); // Not of group A.
    EXPECT_EQ(text("txtNama"), "BUDI");
    window.pickInGroup(ani.NIS);
    EXPECT_EQ(text("txtNama"), "ANI");
    EXPECT_FALSE(isVisible("DataGrid4"));

    // The semester box is read at each call: SM 1 opens LedgerL with 80, SM 2 LedgerP with 70, and
    // any other text gives no ledger.
    EXPECT_EQ((*window.BukaLedger())["Fis"].number(), 80);
    fill("cmbSemester", "SM 2");
    EXPECT_EQ((*window.BukaLedger())["Fis"].number(), 70);
    fill("cmbSemester", "SM 3");
    EXPECT_FALSE(window.BukaLedger());

    // The key is passed by reference and changed in place; 13 moves the focus to the name box.
    int key = 'b';
    window.upperCaseKey(key);
    EXPECT_EQ(key, 'B');
    key = 13;
    window.upperCaseKeyToName(key);
    EXPECT_EQ(focused(), "txtNama");

    window.KosongkanData();
    for (const char* control : {"txtNIS", "txtNama", "cmbKelas", "cmbPararel", "cmbSemester"})
        EXPECT_EQ(text(control), "") << control;
    EXPECT_EQ(focused(), "cmbKelas");
    window.openNameBox();
    EXPECT_EQ(focused(), "txtNama");
    window.Unload();
    EXPECT_FALSE(isOpen("frmRaporBaru"));
}

} // namespace
} // namespace sorandi::test
