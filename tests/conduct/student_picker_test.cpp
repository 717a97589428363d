/*
 * Runs the windows that pick a student by class, group and semester through the same steps and
 * checks that they act alike. The list in DataGrid1 opens once the selection is complete, and a
 * pick from it fills txtNIS and hides the list. Tables of cases give each window its own semester
 * text and the box that has the focus afterwards. Further tests cover the tab order, reading the
 * list anew, empty groups and a selection changed after a pick.
 */
#include "conduct_fixture.h"

namespace sorandi::test {
namespace {

using StudentPicker = ConductTest;

TEST_F(StudentPicker, EveryWindowPicksTheRowItselfAndNotANamesake)
{
    // Two of the windows list students by exam number and three by NIS, hence the two forms of
    // lastRow.
    const struct {
        const char *window, *semester, *caption, *lastRow, *next;
    } windows[] = {
        {"frmAbsen", "SM 1 (Ganjil)", "DAFTAR SISWA KELAS 10 / A", "1A02002|BUDI", "DTPicker1"},
        {"frmPerilaku", "SM 1 (Ganjil)", "DAFTAR SISWA KELAS 10 / A", "902|BUDI", "DTPicker1"},
        {"frmPribadi", "SM 1", "DAFTAR SISWA DI KELAS 10 /PAR : A", "1A02002|BUDI", "txtKedisiplinanB"},
        {"frmCetakAbsensi", "SM 1 (Ganjil)", "DAFTAR SISWA KELAS 10 / A", "902|BUDI", "cmdCetak"},
        {"frmCetakPerilaku", "SM 1 (Ganjil)", "DAFTAR SISWA KELAS 10 / A", "902|BUDI", "cmdCetak"},
    };
    school.set("dataprisiswa", budi, {{"NoPeserta", "1A02002"}});
    school.set("dataprisiswa", ani, {{"NoPeserta", "1A01001"}});
    for (const auto& [window, semester, caption, lastRow, next] : windows) {
        SCOPED_TRACE(window);
        open(window);
        listGroup(semester);
        EXPECT_EQ(text("DataGrid1"), caption);
        // Exactly two rows: the namesake in 11/IPA would make a third.
        EXPECT_THAT(rows("DataGrid1"), ElementsAre(testing::_, lastRow));
        pickRow("DataGrid1", budi.NIS);
        EXPECT_EQ(text("txtNIS"), budi.NIS);
        EXPECT_FALSE(isVisible("DataGrid1"));

        // Going back to the name box shows the list again, and Return takes its first row, not the
        // earlier pick.
        focus("txtNama");
        press(Qt::Key_Return);
        EXPECT_EQ(text("txtNama"), "ANI");
        EXPECT_EQ(focused(), next);
        closeWindow();
    }
}

TEST_F(StudentPicker, EveryWindowLeadsFromTheNameBoxIntoTheListByTabAloneAsItsLineSays)
{
    // A pick from the list of a print window moves the focus nowhere.
    const struct {
        const char *window, *semester, *next;
    } windows[] = {
        {"frmAbsen", "SM 1 (Ganjil)", "DTPicker1"},     {"frmPerilaku", "SM 1 (Ganjil)", "DTPicker1"},
        {"frmPribadi", "SM 1", "txtKedisiplinanB"},     {"frmCetakAbsensi", "SM 1 (Ganjil)", nullptr},
        {"frmCetakPerilaku", "SM 1 (Ganjil)", nullptr},
    };
    for (const auto& [window, semester, next] : windows) {
        SCOPED_TRACE(window);
        open(window);
        EXPECT_EQ(text("lblPetunjukSiswa"),
                  "Dari kotak nama, tekan Tab ke daftar siswa, sorot namanya dengan panah, lalu tekan Enter.");
        EXPECT_TRUE(isVisible("lblPetunjukSiswa"));
        listGroup(semester);
        // The personality window gives the list the focus itself, as its name box does whenever it gets it.
        if (focused() == "txtNama") {
            // Arrow keys must neither leave the name box nor pick anybody, since Tab alone leads
            // into the list.
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
                press(key);
                EXPECT_EQ(focused(), "txtNama") << key;
            }
            EXPECT_EQ(text("txtNIS"), "");
            press(Qt::Key_Tab);
        }
        EXPECT_EQ(focused(), "DataGrid1");
        // The list is entered on its first student, so one Down reaches BUDI.
        EXPECT_EQ(control<Grid>("DataGrid1")->currentKey(), ani.NIS);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        EXPECT_EQ(text("txtNIS") + "|" + text("txtNama"), budi.NIS + "|BUDI");
        // Null for the print windows, where no new focus is expected after the pick.
        if (next) {
            EXPECT_EQ(focused(), next);
        }
        closeWindow();
    }
}

TEST_F(StudentPicker, EnterInTheNameBoxTakesTheRowHighlightedByKeys)
{
    open("frmAbsen");
    listGroup();
    // Down moves the highlight to BUDI without picking him, and going back to the name box keeps
    // it. Without these keys Return would take ANI.
    press(Qt::Key_Tab);
    press(Qt::Key_Down);
    press(Qt::Key_Backtab);
    ASSERT_EQ(focused(), "txtNama");
    press(Qt::Key_Return);
    EXPECT_EQ(text("txtNIS"), budi.NIS);
}

TEST_F(StudentPicker, TabLeadsThroughBothGridsAndOutAgain)
{
    open("frmCetakAbsensi");
    pick(ani);
    // The pick has hidden the list; this focus brings it back, so that DataGrid1 can be the first
    // stop.
    focus("txtNama");
    // Both buttons lie between the two grids, and after the second grid the round starts again at
    // the class box.
    for (const char* next : {"DataGrid1", "cmdCetak", "cmdKeluar", "DataGrid2", "cmbKelas"}) {
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), next);
    }
}

TEST_F(StudentPicker, EscInAPrintWindowReadsTheListAnew)
{
    open("frmCetakPerilaku");
    listGroup();
    press(Qt::Key_Tab);
    // A student with default values belongs to 10/A, so a list that is read anew has three rows
    // and a stale one two.
    school.addStudent({});
    press(Qt::Key_Escape);
    EXPECT_EQ(focused(), "txtNama");
    EXPECT_TRUE(isVisible("DataGrid1"));
    EXPECT_EQ(rows("DataGrid1").size(), 3);
}

TEST_F(StudentPicker, AnEmptyClassOrGroupPicksNobody)
{
    open("frmAbsen");
    // No student is in this class, which is reported without a group having been entered.
    enter("12/IPB");
    EXPECT_THAT(takeTexts(), ElementsAre("Data Siswa di kelas tsb. belum tercatat! Check kembali data Anda!"));
    // The class has students but its group Z has none. Return finds no row to take, so the focus
    // stays in the name box and the date box stays disabled.
    enterEach({"10", "Z", "SM 1 (Ganjil)"});
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "txtNama");
    EXPECT_FALSE(isEnabled("DTPicker1"));

    open("frmPribadi");
    enterEach({"10", "Z", "SM 1"});
    // The teacher's name is there without having been entered, so Return is enough to confirm it.
    EXPECT_EQ(text("cmbWali"), teacher.NamaGuru);
    press(Qt::Key_Return);
    EXPECT_THAT(takeTexts(), ElementsAre("Tidak ada Siswa yang tercatat pada Kelas 10 Romb.Belajar Z dimaksud! Check "
                                         "kembali data Anda!"));
}

TEST_F(StudentPicker, AChangedSelectionDropsThePickAndNothingIsStoredOrPrinted)
{
    const struct {
        const char *window, *box, *entry, *button;
    } changes[] = {
        {"frmAbsen", "cmbKelas", "11/IPA", "cmdRekam"},
        {"frmAbsen", "cmbPararel", "B", "cmdRekam"},
        {"frmPerilaku", "cmbPararel", "B", "cmdRekam"},
        {"frmCetakAbsensi", "cmbSemester", "SM 2 (Genap)", "cmdCetak"},
        {"frmCetakPerilaku", "cmbKelas", "11/IPA", "cmdCetak"},
    };
    // Puts a student into group B, which some of the cases below choose.
    school.addStudent({.Pararel = "B"});
    for (const auto& [window, box, entry, button] : changes) {
        SCOPED_TRACE(std::string(window) + " " + box);
        open(window);
        pick(ani);
        choose(box, entry);
        EXPECT_EQ(text("txtNIS") + text("txtNama"), "");
        EXPECT_FALSE(isVisible("DataGrid2"));
        // The button comes right after the change. ANI is no longer picked, so it must neither
        // store nor print, and the changed box keeps its new entry.
        click(button);
        EXPECT_EQ(text(box), entry);
        closeWindow();
    }

    open("frmAbsen");
    pick(ani);
    focus("cmbKelas");
    press(Qt::Key_Return); // Empties the group.
    // The group is empty now, so there is nobody to record even though ANI was picked before.
    click("cmdRekam");
    listGroup();
    choose("cmbPararel", "B");
    EXPECT_FALSE(isVisible("DataGrid1")); // It still lists group A.

    // Checked once for the steps above together: UNION joins both tables, so a row stored from
    // either window would show.
    EXPECT_THAT(table("SELECT NIS FROM dataabsensiswaL UNION SELECT NIS FROM dataperilakusiswa"), IsEmpty());
    EXPECT_THAT(takeDocuments(), IsEmpty());
}

TEST_F(StudentPicker, AnyKeyInTheClassBoxStartsTheBehaviourWindowsAfresh)
{
    for (const auto& [window, cleared] :
         {std::pair{"frmPerilaku", "txtPerilaku"}, {"frmCetakPerilaku", "cmbSemester"}}) {
        open(window);
        pick(ani);
        focus("cmbKelas");
        // Left changes no text in the class box, yet it drops the pick and empties the box named
        // in the case.
        press(Qt::Key_Left);
        EXPECT_EQ(text("txtNIS") + text(cleared), "") << window;
    }
}

} // namespace
} // namespace sorandi::test
