/*
 * Checks two printed papers of a class: the attendance list signed by its teacher, and form 8355,
 * signed on each page. Most tests drive the windows by keys and clicks and compare the captured
 * lines; the page breaks are tested by calling the print function directly with made-up students.
 * The expected text depends on the order in which students and teachers are added, since their
 * default numbers count up from there.
 */
#include "platform/clock.h"
#include "registers/classes/class_list_print.h"
#include "support/window_test.h"

namespace sorandi::test {
namespace {

using ClassList = WindowTest;

TEST_F(ClassList, IsSignedByThePickedOfTwoNamesakes)
{
    school.nameSchool();
    school.addTeacher({.NIP = "11", .NamaGuru = "SITI"});
    school.addTeacher({.NIP = "22", .NamaGuru = "SITI"});
    // The first student added gets number 1001 but the higher exam number. The print expects 1002
    // first, so the order follows NoPeserta, neither the name nor the student number.
    school.addStudent({.Namalengkap = "ANI", .more = {{"NoPeserta", "1A02002"}}});
    school.addStudent({.Namalengkap = "ZAID", .more = {{"NoPeserta", "1A01001"}}});
    // Belongs to group B and must not appear in the list of group A.
    school.addStudent({.Pararel = "B"});

    chooseMenu("mnuabsen");
    enterEach({"10", "A", "SM 1 (Ganjil)"});
    pickRow("DataGrid1", "22");
    EXPECT_EQ(focused(), "cmbJudul");
    enter("DAFTAR HADIR SISWA");
    // Adds a title to the name after the teacher was picked. The print must show the new text and
    // still keep NIP. 22 from the picked row.
    fill("txtWaliKelas", "SITI, S.Pd");
    click("cmdCetak");

    EXPECT_THAT(linesOf(takeDocument()),
                ElementsAre("MA NEGERI CONTOH", "DAFTAR HADIR SISWA", "KELAS :|: 10 / ROMB.BELAJAR : A",
                            "TANGGAL|: 05-Maret-2007", "No.|NO.INDUK|NO.UJIAN|NAMA SISWA|TANDA TANGAN|KETERANGAN",
                            "1|1002|1A01001|ZAID", "2|1001|1A02002|ANI", "Mengetahui,", "WALI KELAS,", "SITI, S.Pd",
                            "NIP. 22", "Velkira (VKQ)"));
}

TEST_F(ClassList, EnterTakesTheFirstTeacherWhoseNameBeginsSo)
{
    open("frmCetakKelas");
    // Filling the box is enough to raise the warning while there are no teachers. The leading
    // blank belongs to the expected text.
    fill("txtWaliKelas", "s");
    EXPECT_THAT(takeMessages(), ElementsAre(Message{" Data Guru masih kosong....!", programTitle, Icon::Warning}));

    // Both the second and the third name begin with "s". The sign-off expects NIP. G2, so the
    // first one added wins; alphabetical order would give the third.
    for (const char* name : {"UMAR", "SITI", "SANI"})
        school.addTeacher({.NamaGuru = name});
    enter("x");
    EXPECT_THAT(takeMessages(),
                ElementsAre(Message{"Data Guru belum tercantum dalam database!", programTitle, Icon::Error}));
    // A failed search leaves all three teachers on show, while the hit below hides the grid.
    EXPECT_EQ(rows("DataGrid1").size(), 3);
    enter("s");
    EXPECT_FALSE(isVisible("DataGrid1"));
    click("cmdCetak");
    EXPECT_THAT(linesOf(takeDocument()).last(3), ElementsAre("SITI", "NIP. G2", "Velkira (VKQ)"));
}

TEST_F(ClassList, RowsAndSignOffMoveToANewPageBeforeTheFooter)
{
    // The first row begins at 3.076 and each takes 0.546, so the 44th rule lies at 26.99 and the 45th at 27.53.
    // The sign-off ends 3.27 below the last rule: at 27.53 after 39 rows, at 28.07 after 40.
    const std::pair<int, QList<int>> cases[] = {{0, {0}}, {39, {39}}, {40, {40, 0}}, {44, {44, 0}}, {45, {44, 1}}};
    // Each pair gives the number of students and the rows expected on each page. With 40, the rows
    // still fit but the sign-off moves to a page without rows; with 45, the last row moves along
    // with it.
    for (const auto& [count, rowsOfPages] : cases) {
        SCOPED_TRACE(count);
        const Document list = registers::CetakDaftarKelas({.students = std::vector(count, Student{"7", "ANI"})});
        // Must stop the test on a mismatch, because the loop below indexes rowsOfPages once per
        // printed page.
        ASSERT_EQ(list.pages.size(), rowsOfPages.size());
        for (int index = 0; const Page& page : list.pages) {
            const int rows = rowsOfPages[index++];
            EXPECT_EQ(linesOf(page).filter("ANI").size(), rows);
            // Rules with equal x are the vertical ones. A page that carries just the sign-off must
            // have none.
            EXPECT_EQ(std::ranges::count_if(page.rules, [](const Rule& rule) { return rule.x1 == rule.x2; }),
                      rows > 0 ? 5 : 0);
            // Compares addresses, so page has to stay a reference into list.pages; a copy would
            // match no element.
            EXPECT_EQ(linesOf(page).contains("WALI KELAS,"), &page == &list.pages.back());
            EXPECT_EQ(linesOf(page).last(), "Velkira (VKQ)");
        }
        // Row numbers run on across pages: 45 students must yield "45|7|ANI" on the second page.
        // With 0 students no such row may exist.
        EXPECT_EQ(linesOf(list).contains(QString("%1|7|ANI").arg(count)), count > 0);
    }
}

using Form8355 = WindowTest;

TEST_F(Form8355, SignsEveryPageAndCountsTheStudentsPrinted)
{
    school.nameSchool({.more = {{"NamaWas", "H. SALIM"}, {"NipWas", "140"}}});
    const auto add = [&](const QString& name) {
        return school.addStudent({.Namalengkap = name, .Kelas = "11/IPS", .coded = false});
    };
    // The first student added is the last by name, and the last added the first, so the form must
    // open with number 1009 and close with 1001.
    const Student last = add("ZAID");
    for (int count = 0; count < 7; ++count)
        add("MUHAMMAD ABDURRAHMAN WAHID HASYIM");
    const Student first = add("ANI");
    school.addParents({.children = {first}});
    // The guardian becomes someone other than the father. The form must still name the father.
    school.set("dataprisiswa", first, {{"Wali", school.addParents({.father = "PAMAN"}).father}});
    // Two values carry stray blanks, which the expected "SARI (461)" and "CIPEDES, TASIK" no
    // longer have.
    school.set("datarumahsiswa", first,
               {{"Alamat", "JL. MAWAR"},
                {"Kelurahan", "SARI "},
                {"KodePos", "461"},
                {"Kecamatan", "CIPEDES"},
                {"Kota", " TASIK"}});
    school.set("datapendsiswa", first,
               {{"Rapor1", "2005"}, {"Rapor2", "2006"}, {"Rapor3", "-"}, {"NoSTTB", "D1"}, {"TahunSTTB", "2005"}});
    // Without these rows the student must still be printed, as number 9 with just the personal
    // data.
    for (const QString table : {"datarumahsiswa", "datapendsiswa"})
        db.execute("DELETE FROM " + table + " WHERE NIS = ?", {last.NIS});

    chooseMenu("mnu8355");
    // The day changes after the window has opened, yet the form is dated 05-Maret-2007: the date
    // is that of the opening, not of the printing.
    setToday({2007, 3, 6});
    enterEach({"11/IPS", "A"});
    // The window shows 8 here while the form says 9, so the printed figure does not come from this
    // box.
    EXPECT_EQ(text("txtJumsis"), "8");
    press(Qt::Key_Return);

    const Document form = takeDocument();
    ASSERT_EQ(form.pages.size(), 2);
    const QStringList firstPage = linesOf(form.pages[0]);
    const QStringList secondPage = linesOf(form.pages[1]);
    EXPECT_THAT(firstPage.mid(2, 3), ElementsAre("KELAS|: XI/Ilmu-Ilmu Sosial / Romb.Belajar : A",
                                                 "PROGRAM STUDI|: Ilmu-Ilmu Sosial", "JUMLAH SISWA|: 9"));
    EXPECT_THAT(firstPage.mid(7, 3), ElementsAre("1|1009|ANI|AHMAD|JL. MAWAR|2005|2006|-|D1/2005",
                                                 "Perempuan|Islam|SARI (461)", "MERBALIN, 05-Mar-1991|CIPEDES, TASIK"));
    EXPECT_THAT(secondPage.mid(7),
                ElementsAre("9|1001|ZAID", "Perempuan|Islam", "MERBALIN, 05-Mar-1991", "MENGETAHUI,|05-Maret-2007",
                            "PENGAWAS,|KEPALA SEKOLAH,", "H. SALIM|DRS. HASAN BASRI", "NIP. 140|NIP. 150000001",
                            "Velkira (VKQ)"));
    // The sign-off is repeated in full, although the first page holds eight students and the
    // second one.
    EXPECT_EQ(firstPage.last(5), secondPage.last(5));
    EXPECT_EQ(text("cmdBatal"), "Selesai");
}

TEST_F(Form8355, AnEmptyClassIsRefusedAndAnEmptyGroupPrintsNothing)
{
    school.addStudent();
    open("frm8355");
    enter("12/IPA");
    EXPECT_THAT(takeMessages(), ElementsAre(Message{"Kelas tersebut tidak ditemukan.", programTitle, Icon::Error}));
    EXPECT_FALSE(isVisible("cmdCetak"));

    // The class exists but the group has no students, so this goes past the refusal above and
    // simply yields no document.
    enterEach({"10", "X"});
    press(Qt::Key_Return);
    EXPECT_THAT(takeDocuments(), IsEmpty());

    fill("cmbPararel", "A"); // Not confirmed, so the window still counts 0.
    click("cmdCetak");
    EXPECT_THAT(linesOf(takeDocument()).mid(3, 2), ElementsAre("PROGRAM STUDI|: -", "JUMLAH SISWA|: 1"));
}

} // namespace
} // namespace sorandi::test
