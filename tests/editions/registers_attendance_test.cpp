/*
 * Checks how frmAbsensi adds one to a student's sakit, ijin or alpa counter. The fixture opens the
 * window, count plays one whole entry through it, and counters reads the stored rows back as
 * NIS|sakit|ijin|alpa. Class and semester choose the table, while the number in txtNIS chooses the
 * row, so several tests watch how that number is found, picked or cleared.
 */
#include "support/window_test.h"

namespace sorandi::test {
namespace {

class AttendanceCounters : public WindowTest {
protected:
    // Opened before a test adds its students, so the window has to look them up when the class is
    // typed.
    AttendanceCounters() { open("frmAbsensi"); }

    void count(const QStringList& group, const QString& name, const QString& kind)
    {
        // The fields are filled in the order in which the focus moves through them. The closing
        // check that it is back on cmbKelas is what lets count be called again at once.
        enterEach(group);
        enter(name);
        enter("12/03/2007");
        enter(kind);
        press(Qt::Key_Return);
        EXPECT_EQ(focused(), "cmbKelas");
    }

    QStringList counters(const QString& table)
    {
        // The parameter hides the fixture's function of the same name, hence this->.
        return this->table("SELECT NIS, sakit, ijin, alpa FROM " + table + " ORDER BY rowid");
    }
};

TEST_F(AttendanceCounters, CountIntoTheTableOfTheClassAndSemester)
{
    school.addStudent({.NIS = "31", .Namalengkap = "ANI", .Kelas = "11/IPS"});
    school.addStudent({.NIS = "71", .Namalengkap = "BUDI", .Kelas = "12/IPB", .Pararel = "B"});
    // The same student, date and kind three times gives 3: repeated entries are added up, not
    // merged.
    for (int time = 0; time < 3; ++time)
        count({"11/IPS", "A", "SM 1"}, "ANI", "SAKIT");
    // The beginning "BU" is enough to find BUDI, so this and the next entry land in one row:
    // 71|0|1|1.
    count({"12/IPB", "B", "SM 2"}, "BU", "ALPA");
    count({"12/IPB", "B", "SM 2"}, "BUDI", "IJIN");

    EXPECT_THAT(counters("dataabsensiswaL3"), ElementsAre("31|3|0|0"));
    EXPECT_THAT(counters("dataabsensiswaP7"), ElementsAre("71|0|1|1"));
    EXPECT_THAT(counters("dataabsensiswaP3"), IsEmpty());
}

TEST_F(AttendanceCounters, ANamesakeInTheListIsCountedByHisOwnNumber)
{
    school.addStudent({.NIS = "1", .Namalengkap = "ADI"});
    school.addStudent({.NIS = "2", .Namalengkap = "ADI"});
    school.addStudent({.NIS = "3", .Namalengkap = "ADI", .Pararel = "B"});
    enterEach({"10", "A", "SM 1"});
    // Typing the group lists both namesakes of parallel A with noughts and leaves out the one in
    // parallel B.
    EXPECT_THAT(rows("DataGrid1"), ElementsAre("1|ADI|0|0|0", "2|ADI|0|0|0"));
    // The name alone cannot tell the two apart; picking the row puts 2 into txtNIS, and only that
    // row counts.
    pickRow("DataGrid1", "2");
    EXPECT_EQ(text("txtNIS"), "2");
    enter("12/03/2007");
    enter("ALPA");
    press(Qt::Key_Return);
    EXPECT_THAT(counters("dataabsensiswaL1"), ElementsAre("1|0|0|0", "2|0|0|1"));
}

TEST_F(AttendanceCounters, ANameThatMatchesNobodyCountsNothing)
{
    school.addStudent({.NIS = "1", .Namalengkap = "ADI"});
    // Taken as a pattern, "A%" would match ADI and count him.
    for (const char* name : {"ZUL", "A%"}) { // A "%" stands for itself.
        SCOPED_TRACE(name);
        enterEach({"10", "A", "SM 1", name});
        EXPECT_EQ(text("txtNIS"), "");
        click("cmdSave");
        closeWindow();
        open("frmAbsensi");
    }
    EXPECT_THAT(counters("dataabsensiswaL1"), ElementsAre("1|0|0|0"));
}

TEST_F(AttendanceCounters, ANameRetypedAfterAPickThatMatchesNobodyCountsNothing)
{
    school.addStudent({.NIS = "1", .Namalengkap = "ADI"});
    enterEach({"10", "A", "SM 1", "ADI"});
    EXPECT_EQ(text("txtNIS"), "1");
    focus("txtNama");
    enter("ZUL");
    // Were the 1 of the earlier pick still here, the ALPA below would go to ADI although ZUL was
    // typed.
    EXPECT_EQ(text("txtNIS"), "");
    enter("cmbJenis", "ALPA");
    press(Qt::Key_Return);
    EXPECT_THAT(counters("dataabsensiswaL1"), ElementsAre("1|0|0|0"));
}

TEST_F(AttendanceCounters, AnEmptyCounterCountsAsNought)
{
    school.addStudent({.NIS = "1", .Namalengkap = "ADI"});
    // The row exists beforehand with sakit null and alpa not given: SAKIT must turn null into 1
    // and leave ijin at 4.
    db.insert("dataabsensiswaL1", {{"NIS", "1"}, {"Nama", "ADI"}, {"kelas", "10"}, {"pararel", "A"},
                                   {"sakit", Value()}, {"ijin", 4}});
    count({"10", "A", "SM 1"}, "ADI", "SAKIT");
    count({"10", "A", "SM 1"}, "ADI", "LIBUR"); // No kind of absence.
    EXPECT_THAT(counters("dataabsensiswaL1"), ElementsAre("1|1|4|0"));
    // The list shows the counters in the order sakit, alpa, ijin.
    enterEach({"10", "A", "SM 1"});
    // The stored 1|1|4|0 therefore shows here as 1|ADI|1|0|4.
    EXPECT_THAT(rows("DataGrid1"), ElementsAre("1|ADI|1|0|4"));
}

TEST_F(AttendanceCounters, AClassWithoutStudentsIsSaidSo)
{
    enter("11/IPA");
    EXPECT_THAT(takeTexts(), ElementsAre("Data Siswa di kelas tsb. belum tercatat! Check kembali data Anda!"));
    // The focus stays on the class, so another one can be typed at once.
    EXPECT_EQ(focused(), "cmbKelas");
}

} // namespace
} // namespace sorandi::test
