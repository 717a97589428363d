/*
 * Calls public routines of the two older card windows directly, since no control leads to them.
 * Each test fills the database first, opens the real window, enters the pickers and only then
 * calls the routines, which work on the student picked at that moment. What they print is fetched
 * with takeDocument and compared line by line. Focus, visibility and box texts are checked as
 * well, because the routines also lead the user on to the next control.
 */
#include "older_card_fixture.h"

#include "domain/tables.h"
#include "editions/reportcard/alumni_card_window.h"
#include "editions/reportcard/older_card_window.h"

// The operations of the older cards' windows that none of their controls starts.

namespace sorandi::test {
namespace {

using editions::frmRapor;
using editions::frmRaporAlumni;

class OlderCardRoutines : public OlderCardTest {
protected:
    /// Walks the older window's pickers and takes the first student of the group.
    frmRapor& pickFirst(const QString& Kelas = "10", const QString& semester = "SM 1")
    {
        open("frmRapor");
        focus("cmbKelas");
        // The values go into the controls in the order in which the focus moves through them, so
        // the order of this list matters. "whoever" is the name of no student in these tests, and
        // the first one of the group is picked all the same.
        enterEach({Kelas, "A", semester, "DRA. NURHAYATI", "05/03/2007", "2006/2007", "whoever"});
        return window<frmRapor>("frmRapor");
    }

    // The window must already be open, as the result of findWindow is dereferenced. A window of
    // another type makes the cast to a reference throw instead of giving null.
    template <typename Window>
    Window& window(const QString& name)
    {
        return dynamic_cast<Window&>(*mainWindow().findWindow(name));
    }

    /// The catalogue's activity groups 20 to 24, of which the student has taken the first, the third and the fourth.
    void takeActivities(const Student& student)
    {
        const QStringList activities = {"PRAMUKA", "PASKIBRA", "PMR", "KIR", "OSIS"};
        // The place in the list gives the number: KIR at index 3 becomes group 23. Call this after
        // useOlderCatalogue, which empties MataAjaran and would delete these rows.
        for (int group = 0; group < activities.size(); ++group)
            db.insert("MataAjaran", {{"NamaMapel", activities[group]}, {"NoMP", 20 + group}});
        for (const char* activity : {"PRAMUKA", "PMR", "KIR"})
            db.insert("NilaiTes1", {{"NIS", student.NIS}, {"NamaMP", activity}});
    }
};

TEST_F(OlderCardRoutines, TheUncalledPagesPrintThePickedStudentAndLeadOnAsTheChosenOnesDo)
{
    useOlderCatalogue();
    const Student ani = school.addStudent({.Namalengkap = "ANI"});
    takeActivities(ani);
    // Agm is the mark for the first page, while the numbered columns are marks of single aspects,
    // used for the attainment lines. The empty practice and attitude lists still give rows without
    // marks.
    postLedgers(ani, Semester::First, {{"Agm", 80}, {"Agm1", 80}, {"Agm2", 50}, {"Sej1", 100}, {"Sej2", 60}}, {}, {});
    postCardComments(ani, Semester::First, {{"Satu", "a"}, {"Tiga", "x"}}, {{"Satu", "-"}}, {{"Satu", "c"}});
    frmRapor& rapor = pickFirst();

    rapor.CetakNilaiHalaman1();
    // The target 75, the mark 80 and the mark in words; where there is no mark the page prints
    // "--".
    EXPECT_EQ(lineWith(takeDocument(), "1.|"), "1.|Pendidikan|75|80|delapan puluh|--|--");
    EXPECT_EQ(focused(), "cmbHalCetak");
    EXPECT_FALSE(isEnabled("cmdCetak"));

    // 80 reaches the target 75 but not 87.5; 50 lies below 75 - 18.75 and reaches 75 - 2 x 18.75.
    rapor.CetakKetercapaianLegger();
    // The bounds in numbers: 75 - 18.75 is 56.25 and 75 - 37.5 is 37.5, so 50 falls between them
    // and gets "belum tercapai".
    EXPECT_THAT(linesFrom(takeDocument(), "1.|Pendidikan Agama", 2),
                ElementsAre("1.|Pendidikan Agama|Pengetahuan|Standar Ketuntasan minimal tercapai.",
                            "(Ketuntasan: 75.%)|Praktek|Standar Ketuntasan minimal belum tercapai."));
    EXPECT_EQ(focused(), "cmbHalCetak");

    // History's two aspects: 100 in full, and 60 between 75 - 18.75 and 75.
    const std::optional<editions::OlderAttainmentRow> history = rapor.KetercapaianLeggerBaris08();
    ASSERT_TRUE(history);
    // Row 8 is the eighth name in olderSubjects. This routine returns its row instead of printing
    // it, so the fields can be compared directly.
    EXPECT_EQ(history->subject.NamaMapel, "Sejarah");
    EXPECT_THAT(history->lines, ElementsAre("Penguasaan Konsep", "Keterampilan Sejarah"));
    EXPECT_THAT(history->verdicts, ElementsAre("Ketuntasan tercapai dengan sangat memuaskan.",
                                               "Standar Ketuntasan minimal kurang tercapai."));

    // The shorter block walks the groups 20 to 22 only: KIR of group 23 is left out, PMR follows as the second.
    rapor.CetakTigaEkstrakurikuler();
    // The printed number counts the rows, but the comment column follows the group. PMR of group
    // 22 is printed second and still takes its "x" from Tiga, and group 21 is skipped because it
    // has no score.
    EXPECT_THAT(linesFrom(takeDocument(), "KEGIATAN EKSTRA KURIKULER", 6),
                ElementsAre("KEGIATAN EKSTRA KURIKULER", "No.|Jenis Kegiatan|Keterangan", "1|PRAMUKA|a", "c", "2|PMR|x",
                            "KETIDAK HADIRAN"));
    // After the last page the name box is emptied and focused, ready for the next student.
    EXPECT_EQ(focused(), "txtNama");
    EXPECT_EQ(text("txtNama"), "");
}

TEST_F(OlderCardRoutines, TheOlderWindowsSmallRoutinesPickEmptyAndMoveOn)
{
    const Student ani = school.addStudent({.Namalengkap = "ANI", .more = {{"Agama", "Islam"}}});
    const Student budi = school.addStudent({.Namalengkap = "BUDI", .more = {{"Agama", "Kristen"}}});
    // Same class but parallel B, so outside the group A that pickFirst enters.
    const Student cici = school.addStudent({.Namalengkap = "CICI", .Pararel = "B"});
    frmRapor& rapor = pickFirst();
    EXPECT_FALSE(isVisible("txtAgama"));
    EXPECT_EQ(text("txtAgama"), "Islam"); // The pick keeps the religion, hidden.

    // A look-up by number fills the boxes and moves on to the print button; a number that nobody
    // has changes nothing.
    rapor.lookUpNumber(budi.NIS);
    EXPECT_EQ(text("txtNIS") + " " + text("txtNama") + " " + text("txtAgama"), "1002 BUDI Kristen");
    EXPECT_EQ(focused(), "cmdCetak");
    rapor.lookUpNumber("9999"); // Nobody: the last pick stands.
    EXPECT_EQ(text("txtNama"), "BUDI");

    // Unlike lookUpNumber, this one is bound to the chosen class and parallel, so an existing
    // number from another group leaves the pick alone.
    rapor.pickInGroup(cici.NIS); // CICI is not in group A.
    EXPECT_EQ(text("txtNama"), "BUDI");
    rapor.pickInGroup(ani.NIS);
    EXPECT_EQ(text("txtNama"), "ANI");
    EXPECT_FALSE(isVisible("DataGrid4"));

    int key = 'a';
    // The key is passed by reference and changed in place.
    rapor.upperCaseKey(key);
    EXPECT_EQ(key, 'A');
    // 13 is the code of the Return key, which moves the focus to the name box.
    key = 13;
    rapor.upperCaseKeyToName(key);
    EXPECT_EQ(focused(), "txtNama");

    fill("cmbTahunAjaran", "2009/2010");
    rapor.schoolYearToSemester();
    // Only the year before the slash is copied.
    EXPECT_EQ(text("Text1"), "2009");
    EXPECT_EQ(focused(), "cmbSemester");

    rapor.KosongkanData();
    for (const char* control : {"txtNIS", "txtNama", "txtAgama", "cmbKelas", "cmbPararel", "cmbSemester"})
        EXPECT_EQ(text(control), "") << control;
    EXPECT_EQ(focused(), "cmbKelas");
    // Must stay the last call, since it closes the window that rapor refers to.
    rapor.Unload();
    EXPECT_FALSE(isOpen("frmRapor"));
}

TEST_F(OlderCardRoutines, TheAlumniWindowSumsTheSchoolNumberAndLooksUpAFormerStudentByNumber)
{
    useOlderCatalogue();
    const ParentKeys parents = school.addParents({.father = "H. AHMAD", .mother = "HJ. AMINAH"});
    // Only the mother's key is stored, as Wali, so the signature can come from her alone.
    db.insert("dataprialumni", {{"NIS", "2001"},
                                {"Namalengkap", "RINA"},
                                {"NoPeserta", "1B01001"},
                                {"Agama", "Islam"},
                                {"Wali", parents.mother}});
    db.insert("dataprialumni", {{"NIS", "2002"}, {"Namalengkap", "SARI"}, {"NoPeserta", "1B01002"}});
    db.insert(semesterLedger(Semester::First), {{"NIS", "2001"}, {"Kelas", "10"}, {"Pararel", "B"}});
    // Built by hand and not with addStudent, because a former student belongs in dataprialumni.
    // The object only carries the keys that the helpers need.
    const Student rina{.NIS = "2001", .Namalengkap = "RINA", .Kelas = "10", .Pararel = "B"};
    takeActivities(rina);
    postLedgers(rina, Semester::First, {}, {}, {});
    // This window takes the comment from the per-class table, while the test of the older window
    // fills the card's own comment tables.
    db.insert(perClassCommentTable(TestType::Concept, 1, Semester::First),
              {{"NIS", "2001"}, {"Kelas", "10"}, {"Pararel", "B"}, {"Semester", "SM 1"}, {"Tiga", "rajin"}});
    open("frmRaporAlumni");
    auto& alumni = window<frmRaporAlumni>("frmRaporAlumni");

    EXPECT_EQ(alumni.PecahNDS(), 49); // 1 + 3 + 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 0
    alumni.ndsToSemester();
    EXPECT_EQ(focused(), "cmbSemester");
    // ndsToSemester has just put the focus on the semester, so the entries start there. The school
    // year is not reached by them and gets the focus separately.
    enterEach({"SM 1", "DRA. NURHAYATI"});
    focus("cmbTahunAjaran");
    enter("2006/2007");

    alumni.lookUpNumber("2001");
    EXPECT_EQ(text("txtNama") + " " + text("txtAgama"), "RINA Islam");
    EXPECT_EQ(focused(), "cmdCetak");
    alumni.lookUpNumber("1001"); // Not a former student.
    EXPECT_EQ(text("txtNama"), "RINA");

    focus("txtNama");
    press(Qt::Key_Return); // The list of the whole register, RINA first.
    // Moving to a row picks nobody yet; the Return passed to gridKey takes the student of the
    // current row and hides the list.
    control<Grid>("DataGrid1")->setCurrentKey("2002");
    alumni.gridKey(Qt::Key_Return);
    EXPECT_EQ(text("txtNama"), "SARI");
    EXPECT_FALSE(isVisible("DataGrid1"));
    focus("txtNama"); // After a pick the name box shows the list again.
    ASSERT_TRUE(isVisible("DataGrid1"));
    // Escape closes the list without a new pick and returns to the name box.
    alumni.gridKey(Qt::Key_Escape);
    EXPECT_FALSE(isVisible("DataGrid1"));
    EXPECT_EQ(focused(), "txtNama");
    // The list left the second former student picked, who has no scores or comments, so the first
    // is chosen again before printing.
    alumni.lookUpNumber("2001");

    // The mother, found in her own register, signs for the family.
    alumni.CetakTigaEkstrakurikuler();
    const Document appendix = takeDocument();
    EXPECT_EQ(lineWith(appendix, "HJ. AMINAH"), "HJ. AMINAH|DRS. HASAN BASRI|DRA. NURHAYATI");
    // PRAMUKA has a score but no comment and prints its name alone.
    EXPECT_THAT(linesFrom(appendix, "No.|Jenis Kegiatan", 3),
                ElementsAre("No.|Jenis Kegiatan|Keterangan", "1|PRAMUKA", "2|PMR|rajin"));

    // The alumni copy words the religion's second aspect its own way.
    alumni.CetakKetercapaianLegger();
    // The ledger rows exist but hold no marks, so both aspects print "-" in place of a verdict.
    EXPECT_THAT(linesFrom(takeDocument(), "1.|Pendidikan Agama", 2),
                ElementsAre("1.|Pendidikan Agama|Pengetahuan|-", "(Ketuntasan: 75.%)|Praktik|-"));

    alumni.KosongkanData();
    for (const char* control : {"txtNIS", "txtNama", "txtAgama", "cmbSemester"})
        EXPECT_EQ(text(control), "") << control;
}

} // namespace
} // namespace sorandi::test
