/*
 * Checks the one-page data sheets of a student and of an alumnus, including how they are found by
 * class or year, name and number. Helpers split the printed page into its two columns by position
 * and collect the item numbers, so a test can check completeness and layout apart from single
 * answers. The alumni fixture builds on the student one and adds rows to separate alumni tables.
 * Messages and documents pile up until a test takes them, so some checks at the end of a test
 * cover several steps before them.
 */
#include "registers/sheets/student_sheet_window.h"
#include "support/window_test.h"

#include <QTableView>
#include <QTest>

namespace sorandi::test {
namespace {

using testing::IsSupersetOf;

// Height of a printed line in centimetres: 9 points are 9 * 2.54 / 72 = 0.3175, and the factor
// 1.15 makes that about 0.365.
constexpr double lineOf9Points = 1.15 * 9 * 2.54 / 72;

Message warning(const QString& text, const QString& title = programTitle)
{
    return {text, title, Icon::Warning};
}

/// The lines of one of the two columns, between the rule under the head and the closing rule.
QStringList columnOf(const Document& sheet, bool right)
{
    // Works on a copy, since the texts outside the wanted column are erased from it.
    Page page = sheet.pages.at(0);
    // A text at x = 10 still counts as left. The first and last rule bound the height, so this
    // relies on the page having rules and on their order.
    std::erase_if(page.texts, [&](const Text& text) {
        return (text.x > 10) != right || text.y < page.rules.front().y1 || text.y > page.rules.back().y1;
    });
    return linesOf(page);
}

/// All item numbers, down the left column and then the right.
QList<int> numbersOf(const Document& sheet)
{
    QList<int> numbers;
    // The part before the first '.' is read as a number: "33.  Nama" gives 33, while "a.  Alasan"
    // gives 0 and is skipped.
    for (const QString& line : columnOf(sheet, false) + columnOf(sheet, true))
        if (const int number = line.section('.', 0, 0).toInt())
            numbers << number;
    return numbers;
}

// Ascending, as the result is compared in order: numbersUpTo(4, {2}) gives 1, 3, 4.
QList<int> numbersUpTo(int last, const QList<int>& without = {})
{
    QList<int> numbers;
    for (int number = 1; number <= last; ++number)
        if (!without.contains(number))
            numbers << number;
    return numbers;
}

class StudentSheet : public WindowTest {
protected:
    void SetUp() override { school.nameSchool(); }

    // Types the number straight into its box, past class and name. If the window still shows
    // someone else, the typed number has to win.
    Document sheetOf(const QString& NIS)
    {
        open("frmCetakBukuINduk");
        fill("txtNIS", NIS);
        click("cmdCetak");
        return takeDocument();
    }
};

TEST_F(StudentSheet, IsFoundByKeysAndTellsAllThatIsRecorded)
{
    school.addStudent({.Namalengkap = "BUDI"});
    // The apostrophe tests that a quote in a name gets through both the search and the print.
    const Student student = school.addStudent({.Namalengkap = "MA'RIFAH", .more = {{"Anakke", "3"}}});
    // The father is dead, and no other guardian is set. His date of death must stand in the left
    // column, but not with the guardian on the right, where his name appears again as item 43.
    school.addParents({.children = {student},
                       .moreOfFather = {{"Hidup", "Sudah Meninggal"},
                                        {"TglMati", QDate(2001, 8, 9)},
                                        {"TmpLahir", " PATI "},
                                        {"TglLahir", QDate(1960, 8, 17)},
                                        {"Alamat", "JL. PANGERAN DIPONEGORO GANG MELATI NO. 123"}},
                       .moreOfMother = {{"Penghasilan", "Menengah"}}});
    school.set("datarumahsiswa", student, {{"Jarak", 2.5}, {"Telpon", "0265"}});
    school.set("datapendsiswa", student,
               {{"Tinggi", "160"}, {"Berat", "45-50"}, {"NoSTTB", "D1"}, {"TahunSTTB", "2006"}, {"Alasan", "PINDAH"}});
    school.set("dataperkembangansiswa", student,
               {{"TahunBeasiswa1", "2006"}, {"darikelas1", "10"}, {"kekelas1", "12"}, {"Alasan", "YATIM"}});
    // The expected text breaks once at the line break, after 24 characters, and then at 25
    // characters each.
    school.set("datahobisiswa", student,
               {{"Prestasi", QString(24, 'a') + "\r\n" + QString(25, 'b') + QString(25, 'c') + "ddddd"}});
    addPicture(student.NIS);

    chooseMenu("mnuCetDataSiswa");
    enterEach({"10", "A"});
    EXPECT_EQ(text("DataGrid1"), "DAFTAR SISWA DI KELAS 10 / A");
    EXPECT_THAT(rows("DataGrid1"), ElementsAre("1001|BUDI", "1002|MA'RIFAH"));
    // Lower case and only the beginning of the name are enough to find the student.
    enter("ma'");
    press(Qt::Key_Return);

    const Document sheet = takeDocument();
    EXPECT_EQ(numbersOf(sheet), numbersUpTo(60));
    // Dates come in two forms: births with the month in full (17-Agustus-1960), the date of death
    // with it shortened (09-Agu-2001).
    EXPECT_THAT(
        columnOf(sheet, false),
        IsSupersetOf({"a.  Nama Lengkap|: MA'RIFAH", "3.  Tempat dan Tanggal lahir|: MERBALIN, 05-Maret-1991",
                      "6.  Anak keberapa|:  3", "13.  Nomor Telpon|: 0265", "15.  Jarak rumah ke sekolah|:  2.5 km.",
                      "19.  Tinggi dan berat badan|:  160 cm. / 45-50 kg.", "b.  Tanggal dan Nomor STTB|: D1 / 2006",
                      "b.  Alasan|: PINDAH", "23.  Nama|: AHMAD",
                      "24.  Tempat dan tanggal lahir|: PATI, 17-Agustus-1960",
                      "Tanggal Meninggal Dunia|: 09-Agu-2001"}));
    const QStringList right = columnOf(sheet, true);
    EXPECT_THAT(right, IsSupersetOf({"33.  Nama|: AMINAH", "39.  Penghasilan per bulan|: Menengah", "43.  Nama|: AHMAD",
                                     "a.  Dari Tahun|: 2006/Kelas 10 s.d. 12", "c.  Alasan bea siswa|: YATIM",
                                     "a.  Tamat belajar|: Tahun  -", "60.  Bekerja di|:  -"}));
    EXPECT_THAT(right.filter("Meninggal Dunia"), IsEmpty());
    EXPECT_THAT(right.mid(right.indexOf("54.  Organisasi|:") + 1, 3),
                ElementsAre("55.  Lain-lain (Prestasi)|: " + QString(24, 'a'), QString(25, 'b'), QString(25, 'c')));

    // The right column has 59 lines from 0.4 above heading A; the signature's 7 lines follow the rule.
    const Page& page = sheet.pages[0];
    // The sum puts the closing rule about 21.84 below the first: 59 * 0.365125 is 21.54, less 0.2,
    // plus 0.5. The top of the photo then lies about 0.26 below the closing rule.
    const double closingRule = page.rules.front().y1 + 0.2 - 0.4 + 59 * lineOf9Points + 0.5;
    EXPECT_NEAR(page.rules.back().y1, closingRule, 0.001);
    EXPECT_NEAR(page.pictures.at(0).frame.top(), closingRule + 7 * lineOf9Points - 2.3, 0.001);
    EXPECT_NEAR(findText(page, "a.  Tamat belajar").x, 12.2, 0.001);
    EXPECT_THAT(linesOf(page).last(5),
                ElementsAre("05-Maret-2007", "KEPALA SEKOLAH,", "DRS. HASAN BASRI", "NIP. 150000001", "Velkira (VKQ)"));
}

TEST_F(StudentSheet, NameAndPhotoBelongToTheNumberPrinted)
{
    const Student first = school.addStudent({.Namalengkap = "ANI"});
    const Student namesake = school.addStudent({.Namalengkap = "ANI"});
    const Student other = school.addStudent({.Namalengkap = "BUDI", .Kelas = "11/IPA"});
    school.addParents({.children = {first, namesake, other}});
    // Of the two namesakes just the second has a photo, so the label lblNoFoto tells which of them
    // the window has found.
    addPicture(namesake.NIS);
    open("frmCetakBukuINduk");
    enterEach({"10", "A"});

    pickRow("DataGrid1", first.NIS);
    EXPECT_TRUE(isVisible("lblNoFoto"));
    // Going back to the name box and into the grid again allows a second choice; Down moves from
    // the first namesake to the other.
    focus("txtNama");
    focus("DataGrid1");
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(text("txtNIS"), namesake.NIS);
    EXPECT_FALSE(isVisible("lblNoFoto") || isVisible("DataGrid1"));

    // The window still holds the namesake with the photo. The sheet must show the name of the
    // typed number and no picture left over.
    const Document typed = sheetOf(other.NIS);
    EXPECT_THAT(columnOf(typed, false), Contains("a.  Nama Lengkap|: BUDI"));
    EXPECT_THAT(typed.pages[0].pictures, IsEmpty());
}

TEST_F(StudentSheet, MissingRowsLeaveGapsAndMissingRelativesDashes)
{
    const Student student = school.addStudent({.more = {{"Tgllahir", Value()}}});
    const ParentKeys parents = school.addParents({.children = {student}});
    // The mother is made guardian and her row is deleted below, so one lost row empties two
    // sections of the sheet.
    school.set("dataprisiswa", student, {{"Wali", parents.mother}});
    for (const QString table : {"datarumahsiswa", "datapendsiswa", "dataperkembangansiswa", "datahobisiswa", "dataibu"})
        db.execute("DELETE FROM " + table);

    const Document sheet = sheetOf(student.NIS);
    // Where the student's own rows are gone, the labels and units remain without a dash: " cm. /
    // kg.".
    EXPECT_THAT(columnOf(sheet, false), IsSupersetOf({"3.  Tempat dan Tanggal lahir|: MERBALIN,",
                                                      "12.  Alamat|:", "19.  Tinggi dan berat badan|:  cm. /  kg."}));
    // The count below looks at the lines before section H, so that heading has to be found first.
    const QStringList right = columnOf(sheet, true);
    // The mother's 14 answers and the guardian's 13.
    EXPECT_EQ(right.first(right.indexOf("H. KEGEMARAN SISWA")).filter("|: -").size(), 14 + 13);
}

TEST_F(StudentSheet, NothingIsPrintedForNobodyOrWithoutAFather)
{
    const Message notFound = warning("Data Siswa dimaksud tidak ditemukan...");
    const Message emptyList = warning("Data Tes masih kosong...!", "Peringatan");
    const Student linked = school.addStudent();
    const Student unlinked = school.addStudent();
    school.addParents({.children = {linked}});
    // Prints one sheet properly first, so the refusals below start from a window that has already
    // found somebody.
    sheetOf(linked.NIS);

    fill("txtNIS", "999");
    click("cmdCetak");
    fill("txtNIS", unlinked.NIS);
    click("cmdCetak");
    EXPECT_EQ(focused(), "cmdExit");
    EXPECT_THAT(
        takeMessages(),
        ElementsAre(notFound, warning("Data Induk Siswa tidak dapat dicetak, karena Data Orangtua belum tercatat!")));

    focus("txtNama"); // No class has been chosen, so the list is empty.
    focus("DataGrid1");
    press(Qt::Key_Return);
    // The event goes to the viewport because that is where a Qt table view receives its mouse
    // events.
    QTest::mouseDClick(control<Grid>("DataGrid1")->view()->viewport(), Qt::LeftButton);
    press(Qt::Key_Escape);
    EXPECT_TRUE(focused() == "txtNama" && isVisible("DataGrid1"));
    enter("x");
    // Return and the double click each give one empty-list warning, Escape gives none, and the
    // name "x" gives the last message.
    EXPECT_THAT(takeMessages(), ElementsAre(emptyList, emptyList, notFound));
    EXPECT_THAT(takeDocuments(), IsEmpty());
}

TEST_F(StudentSheet, TheNameSearchKeepsSilentOnlyForASingleBlank)
{
    school.addStudent({.Namalengkap = "ANI"});
    open("frmCetakBukuINduk");
    enterEach({"10", "A"});
    // CariSiswa() is called on the window itself, as fill() does not confirm the entry. The cast
    // to a reference throws if the window is of another type.
    auto& window = dynamic_cast<registers::frmCetakBukuINduk&>(*mainWindow().findWindow("frmCetakBukuINduk"));
    // One message is expected for three searches: the blank stays silent, "x" is reported, and "a"
    // finds number 1001.
    for (const char* name : {" ", "x", "a"}) {
        fill("txtNama", name);
        window.CariSiswa();
    }
    EXPECT_THAT(takeTexts(), ElementsAre("Data Siswa dimaksud tidak ditemukan..."));
    EXPECT_EQ(text("txtNIS"), "1001");
}

class AlumniSheet : public StudentSheet {
protected:
    // Name and year lie in two tables. Address and career are left to the test, so a sheet can
    // also be checked without them.
    void addAlumnus(const QString& NIS, const QString& name, const QString& year)
    {
        db.insert("dataprialumni", {{"NIS", NIS}, {"Namalengkap", name}});
        db.insert("datapendalumni", {{"NIS", NIS}, {"Angkatan", year}});
    }
};

TEST_F(AlumniSheet, TellsTheCareerAndLeavesOutWhatOnlyStudentsHave)
{
    addAlumnus("701", "ANI", "2005");
    addAlumnus("702", "ANI", "2005");
    addAlumnus("601", "BUDI", "2004");
    const ParentKeys guardian = school.addParents({.father = " UMAR", .moreOfFather = {{"Hidup", "Sudah Meninggal"}}});
    db.update("dataprialumni", {{"Wali", guardian.father}}, "NIS = '702'");
    // This telephone number must give way to 0812 from the row inserted next.
    db.insert("datarumahalumni", {{"NIS", "702"}, {"Alamat", "JL. MAWAR"}, {"Telpon", "OLD"}});
    db.insert("datausaipendsiswa", {{"NIS", "702"},
                                    {"Telpon", "0812"},
                                    {"TglKeluar", QDate(2005, 6, 15)},
                                    {"NoSTTB", "MA7"},
                                    {"TahunSTTB", "2005"},
                                    {"Melanjutkan", "Politeknik"},
                                    {"NamaKantor", "PT MAJU"}});

    chooseMenu("mnuAlumni");
    // Three alumni share two years, so each year is offered once, in ascending order.
    EXPECT_THAT(items("cmbAngkatan"), ElementsAre("2004", "2005"));
    enter("2005");
    EXPECT_THAT(rows("DataGrid1"), ElementsAre("701|ANI|2005", "702|ANI|2005"));
    pickRow("DataGrid1", "702");
    press(Qt::Key_Return);

    const Document sheet = takeDocument();
    // The six left-out numbers stay as gaps; the items after them are not renumbered.
    EXPECT_EQ(numbersOf(sheet), numbersUpTo(50, {11, 15, 27, 28, 37, 39}));
    EXPECT_THAT(linesOf(sheet), Contains("NOMOR INDUK SISWA (DULU) : 702"));
    // No father is recorded and item 19 shows a dash. Unlike the student's sheet, this one is
    // printed all the same.
    EXPECT_THAT(columnOf(sheet, false), IsSupersetOf({"1.  Nama Alumni", "12.  Alamat|: JL. MAWAR",
                                                      "13.  Nomor Telpon|: 0812", "19.  Nama|: -"}));
    EXPECT_THAT(columnOf(sheet, true),
                IsSupersetOf({"29.  Nama|: -", "38.  Nama|: UMAR", "a.  Tanggal keluar|: 15-Juni-2005",
                              "a.  Tamat belajar|: Tahun 2005", "b.  STTB Nomor|: MA7/2005", "a. Politeknik",
                              "b. Nama Kantor|: PT MAJU"}));
    // The 48 lines put the closing rule about 18.23 below the first: 17.53 plus 0.2 and 0.5.
    const std::vector<Rule>& rules = sheet.pages[0].rules;
    EXPECT_NEAR(rules.back().y1, rules.front().y1 + 0.2 + 48 * lineOf9Points + 0.5, 0.001);
}

TEST_F(AlumniSheet, TheNameBoxSearchesEveryYear)
{
    addAlumnus("701", "ANI", "2005");
    addAlumnus("601", "BUDI", "2004");
    open("frmBukuIndukAlumni");
    // With 2005 chosen, "z" finds nobody and leaves a message that is checked at the end, while
    // "bu" finds the alumnus of 2004.
    enterEach({"2005", "z", "bu"});
    press(Qt::Key_Return);
    const Document sheet = takeDocument();
    EXPECT_THAT(columnOf(sheet, false), Contains("a.  Nama Lengkap|: BUDI"));
    // No career row was added, so the year of leaving stays blank after "Tahun".
    EXPECT_THAT(columnOf(sheet, true), Contains("a.  Tamat belajar|: Tahun"));

    fill("txtNIS", "999");
    click("cmdCetak");
    const Message notFound = warning("Data Alumni dimaksud tidak ditemukan...");
    // One message comes from the name "z" above, the other from the number 999.
    EXPECT_THAT(takeMessages(), ElementsAre(notFound, notFound));
    EXPECT_THAT(takeDocuments(), IsEmpty());
}

} // namespace
} // namespace sorandi::test
