/*
 * Checks the closing decision of the older report card in two halves. KesimpulanLama takes the
 * stored FLAG, the days marked "Alpa" and the limit kept in Udah, and returns either a decision
 * with heading and lines or a message that the limit is missing; on the way it may write a mark to
 * TND in Rapor. CetakKesimpulanLama prints such a decision and needs no database, so its test
 * builds the decisions by hand. The first test walks through grades, semesters and flags in a
 * table of cases, and the second covers a missing or zero limit.
 */
#include "domain/older_tables.h"
#include "editions/reportcard/older_conclusion.h"
#include "printing/canvas.h"
#include "support/documents.h"
#include "support/new_database.h"
#include "support/school_builder.h"

#include <gmock/gmock.h>

namespace sorandi::test {
namespace {

using namespace editions::frmRaporBaru;
using testing::ElementsAre;

class OlderConclusion : public NewDatabaseTest {
protected:
    CommentStudent commentStudent(const Student& student, Semester semester)
    {
        return {student.NIS, student.NoPeserta, *findClass(student.Kelas), student.Pararel, semester};
    }

    // Adds one row for each day to the table of the semester and grade; zero days add nothing. The
    // reason decides whether a day counts against the limit.
    void absent(const Student& student, Semester semester, int days, const QString& reason = "Alpa")
    {
        for (int day = 0; day < days; ++day)
            db.insert(perClassAttendanceTable(semester, findClass(student.Kelas)->NomorKelas),
                      {{"NIS", student.NIS}, {"absen", reason}});
    }

    QString TND(const Student& student) { return db.scalar("SELECT TND FROM Rapor WHERE NIS = ?", {student.NIS}).text(); }

    // The flags say which programmes are advised, the numbers are the means behind them. The
    // default of 2 lies above the border of 1 under which a programme is named as the weakest.
    static reportcard::ProgrammeAdvice advice(bool IPA, bool IPS, bool IPB, Number a = 2, Number s = 2, Number b = 2)
    {
        return {{IPA, a}, {IPS, s}, {IPB, b}};
    }

    SchoolBuilder school{db};
    const QDate november{2006, 11, 20};
    const QDate june{2007, 6, 16};
};

TEST_F(OlderConclusion, PromotionFollowsTheStoredFlagAndTheMarkTheAlpaDaysAgainstTheOlderLimit)
{
    // The limit is stored as text with its unit, and the number at its beginning counts: 2.
    db.insert("Udah", {{"Keterangan", "2 hari"}});
    struct Case {
        QString Kelas;
        // The cases stand on both sides of the border: 3 still promotes, 4 no longer does.
        double FLAG;
        Semester semester;
        // Days of the first semester count in both semesters, those of the second only in the
        // second.
        int alpaFirst;
        int alpaSecond;
        OlderStanding standing;
        bool promoted;
        QString heading;
        QStringList lines;
        QString TND; ///< "-" where nothing is written.
    };
    // Added as a second line in class 11 in the first semester; class 10 in the second semester
    // has a sentence of its own for the same thing.
    const QString tooOften = "tetapi jumlah Ketidak Hadiran sudah melebihi ketentuan yang dipersyaratkan untuk kenaikan kelas.";
    // Each case takes another path through grade, semester, FLAG and mSyarat. Two days against the
    // limit of 2 still give "NK" and three give "TN", so the limit itself is allowed. The class 10
    // case with three days in the second semester is judged for the first, counts 0 and gets "NK".
    // Class 12 gets neither heading nor mark, whatever its flag or days.
    const Case cases[] = {
        {"11/IPS", 4, Semester::First, 0, 0, {.date = november}, false, "KESIMPULAN SEMENTARA :",
         {"Nilai Perolehan saat ini belum memenuhi syarat ketuntasan."}, "-"},
        {"10", 4, Semester::Second, 0, 0, {.date = june}, false, "KESIMPULAN :",
         {"Dinyatakan Tidak Naik Kelas / Mengulang di kelas X"}, "TN"},
        {"12/IPA", 5, Semester::Second, 0, 0, {.date = june}, false, "", {}, "-"},
        {"12/IPA", 0, Semester::Second, 3, 0, {.date = june}, true, "", {}, "-"},
        // Three days are more than the limit of 2.
        {"11/IPA", 3, Semester::First, 3, 0, {.date = november}, true, "KESIMPULAN SEMENTARA :",
         {"Saat ini Nilai mengindikasikan memenuhi syarat kenaikan Kelas XII/Ilmu-Ilmu Alam", tooOften}, "TN"},
        {"11/IPB", 0, Semester::Second, 2, 0, {.mSyarat = 2, .date = june}, true, "KESIMPULAN :",
         {"Dinyatakan Tidak Dapat melanjutkan ke kelas XII/Ilmu-Ilmu Bahasa.",
          "Karena persyaratan nilai Mata Pelajaran Program Studi tidak mencukupi."},
         "NK"},
        {"11/IPS", 0, Semester::Second, 3, 0, {.mSyarat = 1, .date = june}, true, "KESIMPULAN :",
         {"Dapat melanjutkan ke kelas XII/Ilmu-Ilmu Sosial,",
          "dengan syarat perbaikan nilai Mata Pelajaran Program Studi."},
         "TN"},
        // In the second semester the days of both are counted: 2 + 1.
        {"10", 0, Semester::Second, 2, 1, {.advice = advice(true, false, false), .date = june}, true, "KESIMPULAN :",
         {"Dinyatakan Naik Kelas XI/Program Studi Ilmu-Ilmu Alam ",
          "Tetapi jumlah kehadiran tidak memenuhi syarat Kenaikan Kelas.", " "},
         "TN"},
        {"10", 0, Semester::First, 0, 3, {.advice = advice(false, true, true), .date = november}, true,
         "KESIMPULAN SEMENTARA :",
         {"Saat ini Nilai mengindikasikan memenuhi persyaratan",
          "yang mengarah pada Program Ilmu-ilmu Sosial atau Ilmu-Ilmu Bahasa", " "},
         "NK"},
        // No programme advised: the weakest is named only while one of the means is below 1.
        {"10", 0, Semester::First, 0, 0, {.advice = advice(false, false, false, 0.5, 3, 2), .date = november}, true,
         "KESIMPULAN SEMENTARA :",
         {"Saat ini mengindikasikan adanya perbaikan nilai", "sesuai persyaratan Program Studi Ilmu-Ilmu Alam ", " "},
         "NK"},
        {"10", 0, Semester::First, 0, 0, {.advice = advice(false, false, false, 1, 3, 2), .date = november}, true,
         "KESIMPULAN SEMENTARA :", {"", "", ""}, "NK"},
    };
    for (const Case& test : cases) {
        // The apostrophe in the group's name would break any SQL text it was pasted into unquoted.
        const Student student = school.addStudent({.Kelas = test.Kelas, .Pararel = "A'1"});
        // TND starts as "-", so a mark that was written can be told from one left alone.
        db.update("Rapor", {{"FLAG", test.FLAG}, {"TND", "-"}}, "NIS = ?", {student.NIS});
        absent(student, Semester::First, test.alpaFirst);
        absent(student, Semester::Second, test.alpaSecond);
        // Four days of illness alone would exceed the limit of 2. Were they counted, the cases
        // that expect "NK" would turn to "TN".
        absent(student, test.semester, 4, "Sakit"); // Only the days without leave count.
        const auto result = KesimpulanLama(db, commentStudent(student, test.semester), test.standing);
        const std::string name = test.Kelas.toStdString() + " FLAG " + std::to_string(test.FLAG);
        // Asserted and not just expected, because std::get on the other alternative would throw.
        ASSERT_TRUE(std::holds_alternative<OlderDecision>(result)) << name;
        const OlderDecision& decision = std::get<OlderDecision>(result);
        EXPECT_EQ(decision.promoted, test.promoted) << name;
        EXPECT_EQ(decision.heading, test.heading) << name;
        EXPECT_EQ(decision.lines, test.lines) << name;
        EXPECT_EQ(TND(student), test.TND) << name;
    }
}

TEST_F(OlderConclusion, WithoutALimitNoMarkIsWrittenAndWithALimitOfZeroTheStudentIsAlwaysPromoted)
{
    const Student ani = school.addStudent();
    // Nine days would exceed any small limit, so the "NK" further down can only come from the
    // special meaning of zero.
    absent(ani, Semester::First, 9);
    db.update("Rapor", {{"TND", "-"}}, "NIS = ?", {ani.NIS});
    // Udah is still empty here. The answer is then the message and not a decision, and the
    // student's mark stays as it was.
    EXPECT_EQ(std::get<QString>(KesimpulanLama(db, commentStudent(ani, Semester::First), {.date = november})),
              "Isikan Jumlah Maksimum Ketidak Hadiran yang dipersyaratkan untuk Kenaikan kelas!");
    EXPECT_EQ(TND(ani), "-");

    // A row with empty text is not the same as no row: it counts as a limit of 0, which switches
    // the check of the days off.
    db.insert("Udah", {{"Keterangan", ""}});
    const auto decision = KesimpulanLama(db, commentStudent(ani, Semester::First),
                                         {.advice = advice(true, true, true), .date = november});
    // Class 10 keeps its last line for the remark on attendance; a single blank there means none
    // was made.
    EXPECT_EQ(std::get<OlderDecision>(decision).lines.last(), " ");
    EXPECT_EQ(TND(ani), "NK");

    // Without a Rapor row the flag counts as 0 and nothing is marked.
    db.execute("DELETE FROM Rapor");
    EXPECT_TRUE(std::get<OlderDecision>(KesimpulanLama(db, commentStudent(ani, Semester::First), {.date = november}))
                    .promoted);
    // The mark is written by updating an existing row, so a student without one must not gain a
    // row through it.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Rapor").integer(), 0);
}

TEST_F(OlderConclusion, ClassTensHeadingKeepsTheSizeInEffectAndTheLinesStandBoldUnderIt)
{
    Canvas page("Kesimpulan");
    // The size set before the call is part of the test, since the heading takes it over and the
    // spacing is measured by it.
    page.setFont({.size = 9});
    page.setY(20);
    CetakKesimpulanLama(page, {.promoted = true,
                               .heading = "KESIMPULAN :",
                               .lines = {"Dinyatakan Naik Kelas XI Program Studi Ilmu-Ilmu Sosial ", " ", " "},
                               .advisesProgrammes = true});
    // Without a heading and lines nothing may be printed; the list of lines at the end would show
    // it.
    CetakKesimpulanLama(page, {.promoted = false}); // Class 12 gets nothing.
    const Document printed = page.finish();
    const Page& sheet = printed.pages.front();
    const Text heading = findText(sheet, "KESIMPULAN :");
    EXPECT_EQ(heading.font, (Font{.size = 9, .bold = true, .underline = true}));
    // The heading begins one line of 9 pt below the position the page was left at.
    EXPECT_NEAR(heading.y, 20 + lineHeight({.size = 9}), 1e-9);
    const Text line = findText(sheet, "Dinyatakan Naik Kelas XI Program Studi Ilmu-Ilmu Sosial ");
    EXPECT_EQ(line.font, (Font{.size = 11, .bold = true}));
    EXPECT_EQ(line.x, 2);
    // The distance is two lines of 9 pt although the text itself is 11 pt: the step down is still
    // measured in the heading's size.
    EXPECT_NEAR(line.y, heading.y + 2 * lineHeight({.size = 9}), 1e-9);
    // The two blank lines of the decision leave no trace here, and the trailing blank of the
    // sentence is trimmed.
    EXPECT_THAT(linesOf(printed), ElementsAre("KESIMPULAN :", "Dinyatakan Naik Kelas XI Program Studi Ilmu-Ilmu Sosial"));
}

} // namespace
} // namespace sorandi::test
