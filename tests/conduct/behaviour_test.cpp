/*
 * Enters notes on a student's behaviour through the window behind mnuperilaku and reads them back
 * from dataperilakusiswa. Both semesters share this one table, with the semester's text in a
 * column. The tests cover saving, finding a note again by its date or its row, and adding a
 * follow-up to it.
 */
#include "conduct_fixture.h"

namespace sorandi::test {
namespace {

class Behaviour : public ConductTest {
protected:
    Behaviour() { chooseMenu("mnuperilaku"); }

    void note(const QStringList& dateBehaviourAndFollowUp, const QString& semester = "SM 1 (Ganjil)")
    {
        pick(budi, semester);
        enterEach(dateBehaviourAndFollowUp);
        press(Qt::Key_Return);
    }

    QStringList stored()
    {
        return table("SELECT Semester, Tanggal, Perilaku, Komentar FROM dataperilakusiswa ORDER BY rowid");
    }
};

TEST_F(Behaviour, ANoteIsStoredUnderTheSemesterTextWithItsDate)
{
    note({"20/07/2006", QString(151, 'x'), "Ditegur"}, "Pendek");

    // Of the 151 letters 150 are kept, and the semester text is stored as typed.
    EXPECT_THAT(stored(), ElementsAre("Pendek|2006-07-20|" + QString(150, 'x') + "|Ditegur"));
    EXPECT_THAT(table("SELECT NIS, Kelas, Pararel, TA FROM dataperilakusiswa"), ElementsAre("902|10|A|1"));
    EXPECT_EQ(text("cmbPararel") + "|" + text("txtNIS") + text("txtPerilaku"), "A|");
    EXPECT_EQ(focused(), "cmbKelas");
    EXPECT_FALSE(isEnabled("cmdRekam") || isVisible("FraKomentar"));
}

TEST_F(Behaviour, ADayIsFoundInEitherSemesterAndSavedUnderTheChosenOne)
{
    note({"04/09/2006", "Terlambat", "Ditegur"});
    pick(budi, "SM 2 (Genap)");
    // Brings up the first semester's note; saving then adds a row under the chosen semester and
    // leaves the first as it was.
    enter("04/09/2006");
    EXPECT_EQ(focused(), "DTPicker1");
    EXPECT_TRUE(isVisible("txtKomentar"));
    click("cmdRekam");

    EXPECT_THAT(stored(),
                ElementsAre("SM 1 (Ganjil)|2006-09-04|Terlambat|Ditegur", "SM 2 (Genap)|2006-09-04|Terlambat|Ditegur"));
}

TEST_F(Behaviour, TheFollowUpGoesToTheClickedOfTwoLikeNotes)
{
    note({"04/09/2006", "Terlambat", "Ditegur"});
    note({"11/09/2006", "Terlambat", ""});
    pick(budi);
    // No note has this date, so the follow-up can reach the right row only through the click.
    fill("DTPicker1", "01/10/2006");
    pickRow("DataGrid2", "2");
    EXPECT_TRUE(isVisible("lbltindaklanjut"));
    enter("Orang tua dipanggil");
    press(Qt::Key_Return);

    EXPECT_THAT(stored(), ElementsAre("SM 1 (Ganjil)|2006-09-04|Terlambat|Ditegur",
                                      "SM 1 (Ganjil)|2006-09-11|Terlambat|Orang tua dipanggil"));
}

TEST_F(Behaviour, AFollowUpIsNotHandedOnToAStudentWithoutNotes)
{
    note({"04/09/2006", "Terlambat", "Ditegur"});
    pick(budi);
    focus("txtNama");
    // The pick of BUDI has loaded Ditegur; ANI has no notes and must start empty.
    pickRow("DataGrid1", ani.NIS);
    EXPECT_EQ(text("txtKomentar"), "");
    EXPECT_FALSE(isVisible("DataGrid2"));
}

} // namespace
} // namespace sorandi::test
