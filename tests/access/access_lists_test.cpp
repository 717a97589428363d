/*
 * Opens the two printing windows from the menu, types into them as a user would, and compares the
 * printed document line by line with what the rows in the database should give. Both tests of long
 * lists use 21 rows to force a second page.
 */
#include "access/passwords.h"
#include "support/window_test.h"

namespace sorandi::test {
namespace {

class PasswordList : public WindowTest {
protected:
    PasswordList()
    {
        // Must come before the menu: without an administrator the same item leads to the window
        // that appoints one. BUDI also signs the list.
        access::storeAdministrator(db, school.addTeacher({"101", "BUDI"}).NIP, "Kunci");
        chooseMenu("mnucetpassw");
    }
};

TEST_F(PasswordList, HoldsTwentyToAPageAndOnlyDutiesThatHaveAPassword)
{
    const Teacher teacher = school.addTeacher({"102", "MUHAMMAD ABDURRAHMAN WAHID, MM"});
    // Duty 3 gets no password, so 22 duties give 21 rows: twenty on the first page, and MP00022 as
    // number 21 on the second.
    for (int number = 1; number <= 22; ++number)
        school.addDuty({.teacher = teacher, .password = number == 3 ? "" : "p" + QString::number(number)});
    // A password whose code belongs to no duty; if it were listed, the second page would hold two
    // rows.
    db.insert("matapelpwd", {{"KodeMP", "MP00000"}, {"Password", "yatim"}});
    enter("Kunci");
    press(Qt::Key_Return);

    const Document list = takeDocument();
    ASSERT_EQ(list.pages.size(), 2);
    EXPECT_THAT(linesOf(list.pages[1]),
                ElementsAre("DAFTAR PEMAKAIAN PASSWORD GURU MATA PELAJARAN", "No.|Kode MP|NAMA Guru|Password",
                            "21|MP00022|MUHAMMAD ABDURRAHMAN WAHID, MM|p22", "Mengetahui,", "ADMINISTRATOR,", "BUDI",
                            "NIP. 101"));

    click("cmdCetakBK"); // Nobody signs an empty list.
    EXPECT_THAT(linesOf(takeDocument()),
                ElementsAre("DAFTAR PEMAKAIAN PASSWORD GURU BIMBINGAN KONSELING", "No.|Kode BK|NAMA Guru|Password"));
}

TEST_F(PasswordList, AWrongLetterCaseCostsTheWindow)
{
    enter("kunci");
    press(Qt::Key_Return);

    EXPECT_EQ(takeMessages().at(0).title, "Password Error");
    EXPECT_THAT(takeDocuments(), IsEmpty());
    EXPECT_FALSE(isOpen("frmCetPass"));
}

using SecurityNumbers = WindowTest;

TEST_F(SecurityNumbers, AreGivenOnceToThoseOfTheGroupWhoHaveNone)
{
    school.nameSchool({.NDS = "12345", .PIN = 100});
    // These become 1001 to 1021; the student added next is in group B and must stay out of the
    // list.
    for (int count = 0; count < 21; ++count)
        school.addStudent();
    school.addStudent({.NIS = "2000", .Pararel = "B"});
    db.execute("UPDATE dataprisiswa SET TND = NULL WHERE NIS = '1002'");
    chooseMenu("mnusecurity");
    EXPECT_EQ(takeMessages().at(0).title, "Check NDS");
    EXPECT_TRUE(isVisible("Picture1"));

    // Set while the window is already open, so the run must respect what the table holds now.
    db.execute("UPDATE dataprisiswa SET TND = '77' WHERE NIS = '1001'");
    enterEach({"10", "A"});
    press(Qt::Key_Return);

    const Document list = takeDocument();
    ASSERT_EQ(list.pages.size(), 2);
    EXPECT_THAT(linesOf(list.pages[1]),
                ElementsAre("MA NEGERI CONTOH", "DAFTAR NO.INDUK SISWA, NAMA SISWA DAN NOMOR PENGAMAN SISWA",
                            "(NDS. Sekolah : 12345)", "KELAS :|: 10 / ROMB.BELAJAR : A  (Lanjutan)",
                            "No.|NO.INDUK|NAMA SISWA|NO.PENGAMAN",
                            "21|1021|SISWA 1021|255953", // 1021 + 100 + 15 + the fixed 254817
                            "MERBALIN, 05-Maret-2007", "Mengetahui,", "KEPALA SEKOLAH,", "DRS. HASAN BASRI",
                            "NIP. 150000001"));
    // 1001 keeps its 77 and 1002 its NULL, 1021 receives the printed number, and 2000 keeps "-"
    // because only group A was asked for.
    EXPECT_THAT(table("SELECT TND FROM dataprisiswa WHERE NIS IN ('1001', '1002', '1021', '2000') ORDER BY NIS"),
                ElementsAre("77", "NULL", "255953", "-"));

    // Picture1 stays hidden on reopening, although 1002 and 2000 still have no number.
    closeWindow();
    chooseMenu("mnusecurity");
    EXPECT_FALSE(isVisible("Picture1"));
}

} // namespace
} // namespace sorandi::test
