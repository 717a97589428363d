/*
 * Exercises the older class ledger: printing it, opening its rows, choosing its semester in the
 * window and working out the aspect targets. Scores lie in separate tables for concept, practice
 * and attitude, chosen by semester and class number, and the printout joins them by student around
 * the concept rows. The database tests post such rows directly and read the printed lines back,
 * while the window test drives the real form and then calls the older key handler on it. Store
 * order is varied on purpose-built rows, so that a pairing or sorting by position would show.
 */
#include "domain/older_tables.h"
#include "editions/reportcard/older_ledger_routines.h"
#include "ledger/class_ledger/class_ledger_window.h"
#include "support/documents.h"
#include "support/new_database.h"
#include "support/school_builder.h"
#include "support/window_test.h"

#include <gmock/gmock.h>

namespace sorandi::test {
namespace {

using namespace editions::frmLegger;
using testing::ElementsAre;

class OlderLedger : public NewDatabaseTest {
protected:
    // The body runs after the members are built, so the builder is ready to use here although it
    // is declared further down.
    OlderLedger() { school.nameSchool(); }

    // The table follows from the semester, the student's class number and the test type. The score
    // goes into the one column Agm, as a Value because concept and practice post numbers and
    // attitude posts letters.
    void postRow(TestType type, const Student& student, const Value& Agm, Semester semester = Semester::First)
    {
        db.insert(perClassLedger(semester, findClass(student.Kelas)->NomorKelas, type),
                  {{"NIS", student.NIS}, {"Kelas", student.Kelas}, {"Pararel", student.Pararel},
                   {"Semester", semesterCode(semester)}, {"Agm", Agm}});
    }

    SchoolBuilder school{db};
    // Every printing test of group A shares this selection: class 10, first semester. Its teacher
    // and date are passed straight in, with no teacher stored in the database.
    const ledger::LedgerSelection selection{*findClass("10"), "A", Semester::First, {"7701", "DRA. NURHAYATI"},
                                            {2006, 12, 20}};
};

TEST_F(OlderLedger, PairsEachConceptRowWithTheSameStudentsPracticeAndAttitudeRows)
{
    const Student ani = school.addStudent();
    const Student budi = school.addStudent();
    const Student cici = school.addStudent();
    school.addStudent(); // No concept row: not in the older ledger.
    postRow(TestType::Concept, ani, 80);
    postRow(TestType::Concept, budi, 60);
    postRow(TestType::Concept, cici, 90);
    postRow(TestType::Practice, cici, 95); // Stored before Ani's, so a pairing by position would give it to her.
    postRow(TestType::Practice, ani, 70);
    postRow(TestType::Attitude, budi, "A");
    postRow(TestType::Attitude, ani, "B");

    const std::optional<Document> printed = CetakLeggerLama(db, selection);
    ASSERT_TRUE(printed);
    const QStringList lines = linesOf(*printed);
    // A student without a practice or attitude row keeps the line, with its label alone, as Budi's
    // "PRK" and Cici's "SKP" show. Attitude letters are printed in another form: the stored B
    // becomes "Bk" and A becomes "AB".
    EXPECT_THAT(linesFrom(*printed, "1001 /", 9),
                ElementsAre("1|1001 / 1A01001|SISWA 1001|PPK|80", "PRK|70", "SKP|Bk", //
                            "2|1002 / 1A02002|SISWA 1002|PPK|60", "PRK", "SKP|AB",    //
                            "3|1003 / 1A03003|SISWA 1003|PPK|90", "PRK|95", "SKP"));
    EXPECT_THAT(lines.filter("1004"), testing::IsEmpty());
    EXPECT_THAT(lines.filter("Velkira"), testing::IsEmpty());

    // Class 10 has the class number 1 in the table names. The concept and practice rows stay, so
    // the empty attitude table alone is what stops the printout.
    db.execute("DELETE FROM " + perClassLedger(Semester::First, 1, TestType::Attitude));
    EXPECT_FALSE(CetakLeggerLama(db, selection)); // Without attitude rows nothing is printed.
}

TEST_F(OlderLedger, TheOpenersReadTheGroupsRowsInExamNumberOrderAndAGroupWithoutRowsPrintsNothing)
{
    const Student ani = school.addStudent({.Pararel = "B"});
    const Student budi = school.addStudent({.Pararel = "B"});
    const Student cici = school.addStudent(); // Group A: rows of the class, but not of the group.
    const Student dedi = school.addStudent({.Kelas = "11/IPA", .Pararel = "B"});
    for (const Student& student : {budi, cici, ani}) // Budi's rows are stored first.
        for (const TestType type : {TestType::Concept, TestType::Practice, TestType::Attitude})
            postRow(type, student, type == TestType::Attitude ? Value("A") : Value(70));
    // Dedi shares the group letter B but belongs to class 11, so his row must not turn up among
    // the rows of class 10.
    postRow(TestType::Concept, dedi, 90);

    QStringList NIS;
    for (const Record& row : BukaLeggerLama(db, *findClass("10"), "B", Semester::First, TestType::Practice))
        NIS << row["NIS"].text();
    EXPECT_THAT(NIS, ElementsAre(ani.NIS, budi.NIS)); // 1B01001 before 1B02002
    // Nothing was posted for the second semester, so its opener returns an empty list.
    EXPECT_THAT(BukaLeggerLama(db, *findClass("10"), "B", Semester::Second, TestType::Concept), testing::IsEmpty());

    // Cici's attitude row remains, so the table is not empty; group B merely has no rows in it.
    // The printout must judge by the group's rows, not by the table's.
    db.execute("DELETE FROM " + perClassLedger(Semester::First, 1, TestType::Attitude) + " WHERE NIS <> ?", {cici.NIS});
    EXPECT_FALSE(CetakLeggerLama(db, {*findClass("10"), "B", Semester::First, {}, {2006, 12, 20}}));
}

class OlderLedgerWindow : public WindowTest {};

TEST_F(OlderLedgerWindow, EnterInTheSemesterBoxOpensThatSemestersTablesAndLeadsToTheButton)
{
    school.addTeacher({.NIP = "7701", .NamaGuru = "DRA. NURHAYATI"});
    const Student ani = school.addStudent();
    // One row in each second-semester table is enough to tell them from the first semester's
    // tables, which stay empty.
    for (const TestType type : {TestType::Concept, TestType::Practice, TestType::Attitude})
        db.insert(perClassLedger(Semester::Second, 1, type), {{"NIS", ani.NIS}, {"Semester", "SM 2"}});
    open("frmLegger");
    focus("cmbKelas");
    enterEach({"10", "A", "SM 2 (Genap)"});
    auto& window = openWindow<ledger::frmLegger>("frmLegger");

    // A key other than Enter opens nothing and leaves the focus where the semester entry had put
    // it.
    EXPECT_FALSE(PilihSemesterLama(db, window, Qt::Key_Tab));
    EXPECT_EQ(focused(), "txtNamaWali");
    const std::optional<OlderLedgerRows> opened = PilihSemesterLama(db, window, Qt::Key_Return);
    // Stops before the opened rows are dereferenced if the handler returned nothing.
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->concepts.size(), 1U);
    EXPECT_EQ(opened->attitude.size(), 1U);
    EXPECT_EQ(focused(), "cmdCetak");
    EXPECT_TRUE(isEnabled("cmdCetak"));

    // A semester typed as its code is not one of the box's texts: nothing is opened, and the button is offered.
    focus("cmbSemester");
    enterEach({"SM 2"});
    EXPECT_FALSE(PilihSemesterLama(db, window, Qt::Key_Return));
    EXPECT_EQ(focused(), "cmdCetak");
}

TEST_F(OlderLedger, EachAspectTakesTheMeanOfItsUnscoredTestsAndAScoredOneKeepsItsTarget)
{
    db.execute("DELETE FROM MataAjaran");
    db.insert("MataAjaran", {{"NamaMapel", "Fisika"}, {"Kelas10", "12"}});
    // TND tells the tests apart here: those with "NA" enter the mean and those with "OK" do not.
    const auto test = [&](const QString& code, const QString& aspect, const QString& semester, const QString& TND,
                          double target) {
        db.insert("tesehb", {{"KodeTes", code}, {"NamaMP", "Fisika"}, {"Aspek", aspect}, {"Semester", semester},
                             {"Kelas", "10"}, {"TND", TND}, {"Kompetensi", target}});
    };
    test("T1", "Konsep", "SM 1", "NA", 70);
    // A target of 0 counts in the mean like any other: leaving it out would give (70 + 50) / 2 =
    // 60 instead of 40.
    test("T2", "Konsep", "SM 1", "NA", 0);
    test("T3", "Konsep", "SM 1", "OK", 90);
    test("T4", "Konsep", "SM 2", "NA", 50); // Another semester still counts.
    test("T5", "Kerja", "SM 1", "OK", 80);
    // Konsep is stored twice so that the result shows which row is written: the first becomes 40
    // and the second keeps 11.
    for (const auto& [aspect, target] : {std::pair{"Konsep", 10}, {"Kerja", 55}, {"Konsep", 11}})
        db.insert("Kompetensi", {{"MP", "Fisika"}, {"Aspek", aspect}, {"Kompetensi", target}});

    // The count is 1 because a single target is rewritten. Kerja has only an "OK" test, hence no
    // mean, and keeps its 55.
    EXPECT_EQ(HitungTargetAspek(db, *findClass("10"), Semester::First), 1);
    QStringList targets;
    // Reading by rowid gives the rows in the order of insertion, which is the only thing that
    // tells the two Konsep rows apart.
    for (const Record& row : db.select("SELECT Aspek, Kompetensi FROM Kompetensi ORDER BY rowid"))
        targets << row["Aspek"].text() + " " + plainNumber(row["Kompetensi"].number());
    EXPECT_THAT(targets, ElementsAre("Konsep 40", "Kerja 55", "Konsep 11")); // (70 + 0 + 50) / 3
}

} // namespace
} // namespace sorandi::test
