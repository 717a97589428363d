/*
 * Records absences through the window behind mnuisiabsen and reads them back from the database.
 * The first semester is kept in dataabsensiswaL and the other in dataabsensiswaP, and saving a
 * student's day again updates its row. Tests enter data with record(), or pick a student and then
 * work on the date box or on the grid of earlier records.
 */
#include "conduct_fixture.h"

namespace sorandi::test {
namespace {

class Attendance : public ConductTest {
protected:
    // The base class has been built by now, so the students are in the register before the window
    // opens.
    Attendance() { chooseMenu("mnuisiabsen"); }

    // The list fills the date, kind and note boxes in turn, and Return then saves.
    void record(const Student& student, const QStringList& dateKindAndNote, const QString& semester = "SM 1 (Ganjil)")
    {
        pick(student, semester);
        enterEach(dateKindAndNote);
        press(Qt::Key_Return);
    }

    // Reads the first semester's table; an updated row keeps its place in rowid order.
    QStringList stored() { return table("SELECT Tanggal, Absen, Keterangan FROM dataabsensiswaL ORDER BY rowid"); }
};

TEST_F(Attendance, ADayIsStoredOnceInEachSemestersTable)
{
    record(budi, {"04/09/2006", "Sakit", "demam"});
    // Marks the stored row. The next save finds it although year and group differ, sets Pararel
    // back to A and leaves TA at 0.
    db.execute("UPDATE dataabsensiswaL SET TA = '0', Pararel = 'Z'");
    record(budi, {"04/09/2006", "Ijin", "ke Jum'atan"});
    // An empty semester text goes to the second table, as a new row with TA 1.
    record(budi, {"04/09/2006", "Bolos", ""}, "");

    const QString columns = "SELECT NIS, NoPeserta, Kelas, Pararel, Tanggal, Absen, Keterangan, TA FROM ";
    const QString who = "902|" + budi.NoPeserta + "|10|A|2006-09-04|";
    EXPECT_THAT(table(columns + "dataabsensiswaL"), ElementsAre(who + "Ijin|ke Jum'atan|0"));
    EXPECT_THAT(table(columns + "dataabsensiswaP"), ElementsAre(who + "Bolos||1"));
    EXPECT_EQ(text("cmbKelas") + text("cmbPararel") + text("txtNIS") + text("cmbAbsen"), "");
    EXPECT_EQ(text("DTPicker1"), "01/08/2006");
    EXPECT_EQ(focused(), "cmbKelas");
    EXPECT_FALSE(isEnabled("cmdRekam"));
}

TEST_F(Attendance, ADateShowsItsRecordAndARecordGivesOnlyItsDate)
{
    record(ani, {"04/09/2006", "Sakit", "demam"});
    record(ani, {"05/09/2006", "Ijin", "keluarga"});
    listGroup();
    // Return in the name box takes the first student listed, ANI.
    press(Qt::Key_Return);
    EXPECT_FALSE(isVisible("DataGrid2"));
    enter("05/09/2006");
    EXPECT_EQ(text("cmbAbsen") + "|" + text("txtKeterangan"), "Ijin|keluarga");
    enter("DTPicker1", "06/09/2006");
    EXPECT_EQ(text("cmbAbsen") + text("txtKeterangan"), "");

    pick(ani);
    pickRow("DataGrid2", "2");
    // Row 2 is an Ijin, yet the kind stays Sakit: a clicked row hands over its date alone.
    EXPECT_EQ(text("DTPicker1") + "|" + text("cmbAbsen"), "05/09/2006|Sakit");
    EXPECT_EQ(focused(), "cmbAbsen");
}

TEST_F(Attendance, CellsAreCorrectedInPlaceButADayIsNeverDoubled)
{
    record(ani, {"04/09/2006", "Sakit", "demam"});
    record(ani, {"05/09/2006", "Ijin", "keluarga"});
    record(budi, {"06/09/2006", "Alpa", ""});
    pick(ani);
    choose("cmbSemester", "SM 2 (Genap)"); // The grid still holds the first semester's rows.

    // Ani has the 4th already, however it is written; the others are no dates.
    const std::pair<const char*, QString> refusals[] = {
        {"4/9/2006", "Tanggal 04/09/2006 sudah tercatat untuk siswa ini."},
        {"31/09/2006", "Tanggal ditulis dd/mm/yyyy."},
        {"kemarin", "Tanggal ditulis dd/mm/yyyy."},
    };
    for (const auto& [refused, warning] : refusals) {
        // 4/9/2006 is read as the 4th, which row 1 holds. After a refusal both the grid and the
        // table must be unchanged.
        editCell("DataGrid2", "2", 0, refused);
        EXPECT_THAT(takeMessages(), ElementsAre(Message{.text = warning, .icon = Icon::Warning})) << refused;
        EXPECT_EQ(rows("DataGrid2").back(), "05/09/2006|Ijin|keluarga") << refused;
        EXPECT_THAT(stored(), ElementsAre("2006-09-04|Sakit|demam", "2006-09-05|Ijin|keluarga", "2006-09-06|Alpa|"))
            << refused;
    }
    // BUDI has this day but ANI does not, so the correction goes through.
    editCell("DataGrid2", "2", 0, "06/09/2006");
    editCell("DataGrid2", "2", 2, "lomba");
    // An emptied date is stored as NULL, an emptied kind as an empty string.
    editCell("DataGrid2", "1", 0, "");
    press(Qt::Key_Right);
    press(Qt::Key_Delete);
    EXPECT_THAT(stored(), ElementsAre("NULL||demam", "2006-09-06|Ijin|lomba", "2006-09-06|Alpa|"));
}

TEST_F(Attendance, AFailedSaveKeepsTheEntry)
{
    breakWritesTo("dataabsensiswaL");
    record(ani, {"04/09/2006", "Sakit", "demam"});
    EXPECT_THAT(takeTexts(), ElementsAre("disk failure"));
    // A successful save would have emptied these boxes.
    EXPECT_EQ(text("txtNIS") + "|" + text("txtKeterangan"), "901|demam");
}

} // namespace
} // namespace sorandi::test
