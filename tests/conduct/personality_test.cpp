/*
 * Assesses students on nine aspects in frmPribadi and checks the marks stored in KepribadianL and
 * KepribadianP, one table for each semester. The letters a to d count 4 to 1. Each aspect has a
 * box for the earlier mark, one for the new letter (suffix B) and one for the result (suffix R).
 * The result is the average of the two, or the new letter alone where there was no mark.
 */
#include "conduct_fixture.h"
#include "domain/columns.h"

namespace sorandi::test {
namespace {

class Personality : public ConductTest {
protected:
    Personality() { open("frmPribadi"); }

    // Gives the marks in the order of personalityColumns(), the same that letters() follows.
    QStringList stored(const QString& personalityTable, const Student& student)
    {
        return table("SELECT " + personalityColumns().join(", ") + " FROM " + personalityTable +
                         " WHERE NIS = ? ORDER BY rowid",
                     {student.NIS});
    }

    /// One column of boxes from top to bottom, with "." for an empty one.
    QString letters(const QString& suffix)
    {
        QString column;
        for (const QString& aspect : personalityColumns())
            column += text("txt" + aspect + suffix).leftJustified(1, '.');
        return column;
    }
};

TEST_F(Personality, AFirstAssessmentIsStoredAsGivenAndTheListReturns)
{
    pick(ani, "SM 2");
    EXPECT_EQ(text("lblBaru"), "Awal");
    EXPECT_FALSE(isVisible("lblLama") || isVisible("txtKetaatan"));
    // An empty entry, an unknown letter and two letters at once are refused, so the focus is still
    // on the first box.
    enterEach({"", "e", "ab"});
    EXPECT_EQ(focused(), "txtKedisiplinanB");
    // Eight letters are not enough for a first assessment; the ninth, c, makes it complete.
    enterEach({"a", "b", "c", "d", "a", "a", "b", "b"});
    EXPECT_FALSE(isEnabled("cmdRekam"));
    enter("c");
    EXPECT_EQ(text("cmdExit"), "&Keluar");
    press(Qt::Key_Return);

    EXPECT_THAT(stored("KepribadianP", ani), ElementsAre("4|3|2|1|4|4|3|3|2"));
    EXPECT_THAT(stored("KepribadianL", ani), ElementsAre("0|0|0|0|0|0|0|0|0"));
    EXPECT_EQ(focused(), "DataGrid1");
    EXPECT_EQ(text("cmdExit"), "&Batal");
    EXPECT_FALSE(isEnabled("cmdRekam"));
}

TEST_F(Personality, ALetterIsAveragedOnceAndAnUnconfirmedAspectKeepsItsMark)
{
    school.set("KepribadianL", budi,
               {{"Kedisiplinan", 3}, {"Kebersihan", 3.5}, {"Kerjasama", 4}, {"Kesopanan", 1}, {"Kerajinan", 2.6}});
    pick(ani, "SM 1");
    enterEach({"d", "d", "d", "d", "d", "d", "d", "d", "d"}); // Never saved, and nothing of it may reach BUDI.
    focus("txtNama");
    pickRow("DataGrid1", budi.NIS);
    // 3.5 and 2.6 both show as B: a half goes to the lower letter. An aspect without a mark stays
    // empty.
    EXPECT_EQ(letters("") + letters("B") + letters("R"), "BBAD.B..." + QString(18, '.'));

    // This letter is replaced just below. The result must be (3 + 4) / 2 from the stored mark,
    // with no trace of the d.
    enter("d");
    focus("txtKedisiplinanB");
    enterEach({"a", "a", "d", "c", "b"});
    // Typed but not confirmed, so this aspect keeps its 2.6.
    type("a");
    enter("txtKetaatanB", "a");
    EXPECT_EQ(letters("R"), "BACDB...A");
    press(Qt::Key_Return);
    // (3 + 4) / 2, (3.5 + 4) / 2, (4 + 1) / 2, (1 + 2) / 2, and a first letter as it is.
    EXPECT_THAT(stored("KepribadianL", budi), ElementsAre("3.5|3.75|2.5|1.5|3|2.6|0|0|4"));
}

TEST_F(Personality, TheStudentsFirstRowIsFoundWhateverTheExamNumber)
{
    db.execute("UPDATE dataprisiswa SET NoPeserta = '-'");
    db.execute("UPDATE KepribadianL SET NoPeserta = '-'");
    // A second row for BUDI. His first has no mark, so it takes the a as 4; starting from this one
    // would give (1 + 4) / 2.
    db.insert("KepribadianL", {{"NIS", budi.NIS}, {"Ketaatan", 1}});
    pick(budi, "SM 1");
    enter("txtKetaatanB", "a");
    press(Qt::Key_Return);
    EXPECT_THAT(table("SELECT NIS, Ketaatan FROM KepribadianL ORDER BY rowid"),
                ElementsAre("900|0", "901|0", "902|4", "902|1"));
}

TEST_F(Personality, WithoutARowNothingIsLoadedOrCanBeSaved)
{
    db.execute("DELETE FROM KepribadianL WHERE NIS = ?", {budi.NIS});
    // One pass lacks the student's row, the other uses a semester text that this window does not
    // know.
    for (const auto& [student, semester] : {std::pair{budi, "SM 1"}, {ani, "SM 1 (Ganjil)"}}) {
        // Fills the boxes first, so that anything left over from ANI would show.
        pick(ani, "SM 1");
        enter("txtKetaatanB", "a");
        pick(student, semester);
        EXPECT_EQ(text("txtNIS") + letters("R"), ".........") << semester;
        enter("txtKetaatanB", "b");
        EXPECT_FALSE(isEnabled("cmdRekam")) << semester;
    }
}

} // namespace
} // namespace sorandi::test
