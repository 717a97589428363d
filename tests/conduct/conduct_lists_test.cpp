/*
 * Checks the printed lists of absences and behaviour notes as data: pages made of texts and rules
 * with positions in centimetres. Some tests go through the print windows, from the pick to
 * cmdCetak and takeDocument(), and so also check which records are chosen. Others call the print
 * functions directly with a ready heading and rows, to measure wrapping, row heights and page
 * ends.
 */
#include "conduct/lists/conduct_list_print.h"
#include "conduct_fixture.h"

namespace sorandi::test {
namespace {

using namespace conduct;

const QDate firstDay(2006, 9, 4);

class ConductLists : public ConductTest {
protected:
    // For the tests that call a print function directly, without a window or stored records.
    const ListHeading heading{"MA HARAPAN", ani, "SM 1 (Ganjil)", teacher, {2007, 3, 5}};
};

/// Nine words of 15 letters and one of 6 make 150 characters, which wrap into five lines of 40.
QString longNote()
{
    return QString("menyalahgunakan ").repeated(9) + "sekali";
}

/// The y of the lowest horizontal rule, and that at which the column separators end.
std::pair<double, double> tableEnds(const Page& page)
{
    double lastRule = 0;
    double separators = 0;
    for (const Rule& rule : page.rules) {
        // A rule with the same x at both ends is vertical, so it counts as a separator; the others
        // are row rules. A page without rules gives 0 for both.
        double& end = rule.x1 == rule.x2 ? separators : lastRule;
        end = std::max(end, rule.y2);
    }
    return {lastRule, separators};
}

TEST_F(ConductLists, AbsencesOfTheYearAndGroupPrintTwentyFiveToAPage)
{
    Student inEarlierGroup = budi;
    inEarlierGroup.Pararel = "B";
    // The four records before the loop each miss the list by one thing: the year, the group, the
    // student or the semester.
    recordAbsence(db, Semester::Second, budi, {.Tanggal = firstDay.addYears(-1), .Absen = "Alpa"});
    // Changes each row of the table, so it has to run while the record of the year before is the
    // only one there.
    db.execute("UPDATE dataabsensiswaP SET TA = '0'");
    recordAbsence(db, Semester::Second, inEarlierGroup, {.Tanggal = firstDay.addDays(-1), .Absen = "Alpa"});
    recordAbsence(db, Semester::Second, ani, {.Tanggal = firstDay, .Absen = "Alpa"});
    recordAbsence(db, Semester::First, budi, {.Tanggal = firstDay, .Absen = "Alpa"});
    // Runs from 29 September back to the 4th. These 26 days are one more than a page holds, and
    // the 4th, recorded last, comes out as number 26 on the second page.
    for (int day = 25; day >= 0; --day)
        recordAbsence(db, Semester::Second, budi, {0, firstDay.addDays(day), "Sakit", "demam"});

    chooseMenu("mnuCetakAbsensi");
    pick(budi, "SM 2 (Genap)");
    EXPECT_EQ(text("DataGrid2"), "Catatan Absensi Siswa  - (BUDI)");
    click("cmdCetak");

    const Document list = takeDocument();
    ASSERT_EQ(list.pages.size(), 2);
    EXPECT_THAT(linesOf(list.pages[1]),
                ElementsAre("hal.  2", "MA NEGERI CONTOH", "DAFTAR CATATAN ABSENSI SISWA",
                            "NAMA|: BUDI      -  ( NO. INDUK SISWA : 902  )", "KELAS|: 10 / ROMB.BELAJAR : A",
                            "SEMESTER|: SM 2 (Genap)", "No.|TANGGAL|ABSENSI|KETERANGAN", "26|04-Sep-2006|Sakit|demam",
                            "Merbalin, 05-Maret-2007", "MENGETAHUI,", "Wali Kelas,", "DRA. SITI", "NIP. 150",
                            "Velkira (VKQ)"));
    // The class line does not keep its place: x is 3 on the first page and 4 on the second.
    EXPECT_EQ(findText(list.pages[0], ": 10 / ROMB.BELAJAR : A").x, 3);
    EXPECT_EQ(findText(list.pages[1], ": 10 / ROMB.BELAJAR : A").x, 4);
}

TEST_F(ConductLists, AnAbsenceNoteTooLongForTheSheetIsWrappedInItsColumn)
{
    // The word is about 2.9 cm wide: four fit between the column's start and the margin, three into the column's 9 cm.
    const auto words = [](int count) { return QString("menyalahgunakan ").repeated(count).trimmed(); };
    // Four words stay on one line and are narrowed; seven are wrapped as 3, 3 and 1 at full width.
    const Document list =
        CetakLaporanAbsensi(heading, {{0, firstDay, "Ijin", words(4)}, {0, firstDay, "Sakit", words(7)}});

    // The seven lines skipped are the heading and the column titles.
    EXPECT_THAT(linesOf(list).mid(7, 4),
                ElementsAre("1|04-Sep-2006|Ijin|" + words(4), "2|04-Sep-2006|Sakit|" + words(3), words(3), words(1)));
    // The note on one line is narrowed to end a millimetre before its row's rules, which end at 16.5.
    for (const Text& text : list.pages.at(0).texts) {
        SCOPED_TRACE(text.text.toStdString());
        if (text.text == words(4))
            EXPECT_NEAR(text.ink().right(), 16.4, 0.001);
        else
            EXPECT_EQ(text.squeeze, 1);
    }
}

TEST_F(ConductLists, ABehaviourNotePrintsAllItsLinesAndAtLeastTwo)
{
    recordIncident(db, "SM 2 (Genap)", ani, {0, firstDay, "Semester lain", ""});
    recordIncident(db, "SM 1 (Ganjil)", ani, {0, firstDay, "Terlambat", "Ditegur"});
    recordIncident(db, "SM 1 (Ganjil)", ani, {0, firstDay.addDays(1), "Membolos", longNote()});
    chooseMenu("mnuCatatanPerilaku");
    pick(ani);
    click("cmdCetak");

    const Page page = takeDocument().pages.at(0);
    // Two words take 31 characters and a third would make 47, past the 40 of a line. Nine words
    // thus give four pairs, and the last line holds the ninth with sekali.
    const QString pair = "menyalahgunakan menyalahgunakan";
    EXPECT_THAT(linesOf(page).mid(7, 6),
                ElementsAre("1|04-Sep-2006|Terlambat|Ditegur", "2|05-Sep-2006|Membolos|" + pair, pair, pair, pair,
                            "menyalahgunakan sekali"));
    // Ditegur fills one line, but the next row still starts two lines and 0.14 lower.
    EXPECT_NEAR(findText(page, "Membolos").y - findText(page, "Terlambat").y, 2 * lineHeight({}) + 0.14, 1e-9);
}

TEST_F(ConductLists, RowsAndSignatureStayAboveTheFooterWhateverTheirNumber)
{
    // Rows added one at a time move the end of the table down the page, so the signature meets
    // both ample and scant room. Zero is included: an empty list still has a page to sign.
    for (std::size_t count = 0; count <= 22; ++count) {
        SCOPED_TRACE(count);
        const Document list = CetakLaporanPerilaku(heading, std::vector(count, Incident{0, firstDay, longNote(), ""}));
        // Each row prints its date once, so this count shows that none is lost or repeated at a
        // page break.
        EXPECT_EQ(linesOf(list).filter("04-Sep-2006").size(), count);
        for (const Page& page : list.pages) {
            const auto [lastRule, separators] = tableEnds(page);
            EXPECT_LE(lastRule, 28);
            // The separators must reach the last rule and not run past it.
            EXPECT_EQ(separators, lastRule);
            EXPECT_EQ(findText(page, "Velkira (VKQ)").y, 28);
        }
        const Page& last = list.pages.back();
        EXPECT_GT(findText(last, "Merbalin, 05-Maret-2007").y, tableEnds(last).first);
        EXPECT_LE(findText(last, "NIP. 150").y + lineHeight({}), 28);
    }
}

TEST_F(ConductLists, TheNIPBelongsToTheTeacherWhoIsNamed)
{
    school.addTeacher({.NIP = "151", .NamaGuru = teacher.NamaGuru});
    open("frmCetakAbsensi");
    pick(ani);
    // The two teachers share a name, so the entry is chosen by position; the second has 151.
    chooseAt("cmbWaliKelas", 1);
    press(Qt::Key_Return);
    EXPECT_EQ(text("txtNIP"), "151");
    // A name that no teacher has must not keep the 151 shown before.
    fill("cmbWaliKelas", "PAK TAMU");
    click("cmdCetak");
    // No absences are stored, so ten lines come first: seven of heading and three above the name.
    EXPECT_THAT(linesOf(takeDocument()).mid(10, 2), ElementsAre("PAK TAMU", "NIP."));
}

} // namespace
} // namespace sorandi::test
