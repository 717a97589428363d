#include "domain/older_tables.h"
#include "editions/reportcard/older_ledger_routines.h"
#include "support/documents.h"
#include "support/new_database.h"
#include "support/school_builder.h"

#include <gmock/gmock.h>

namespace sorandi::test {
namespace {

using namespace editions::frmLegger;
using testing::ElementsAre;

class OlderLedger : public NewDatabaseTest {
protected:
    OlderLedger() { school.nameSchool(); }

    void postRow(TestType type, const Student& student, const Value& Agm)
    {
        db.insert(perClassLedger(Semester::First, 1, type),
                  {{"NIS", student.NIS}, {"Kelas", student.Kelas}, {"Pararel", student.Pararel},
                   {"Semester", "SM 1"}, {"Agm", Agm}});
    }

    SchoolBuilder school{db};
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
    EXPECT_THAT(linesFrom(*printed, "1001 /", 9),
                ElementsAre("1|1001 / 1A01001|SISWA 1001|PPK|80", "PRK|70", "SKP|Bk", //
                            "2|1002 / 1A02002|SISWA 1002|PPK|60", "PRK", "SKP|AB",    //
                            "3|1003 / 1A03003|SISWA 1003|PPK|90", "PRK|95", "SKP"));
    EXPECT_THAT(lines.filter("1004"), testing::IsEmpty());
    EXPECT_THAT(lines.filter("Velkira"), testing::IsEmpty());

    db.execute("DELETE FROM " + perClassLedger(Semester::First, 1, TestType::Attitude));
    EXPECT_FALSE(CetakLeggerLama(db, selection)); // Without attitude rows nothing is printed.
}

TEST_F(OlderLedger, EachAspectTakesTheMeanOfItsUnscoredTestsAndAScoredOneKeepsItsTarget)
{
    db.execute("DELETE FROM MataAjaran");
    db.insert("MataAjaran", {{"NamaMapel", "Fisika"}, {"Kelas10", "12"}});
    const auto test = [&](const QString& code, const QString& aspect, const QString& semester, const QString& TND,
                          double target) {
        db.insert("tesehb", {{"KodeTes", code}, {"NamaMP", "Fisika"}, {"Aspek", aspect}, {"Semester", semester},
                             {"Kelas", "10"}, {"TND", TND}, {"Kompetensi", target}});
    };
    test("T1", "Konsep", "SM 1", "NA", 70);
    test("T2", "Konsep", "SM 1", "NA", 0);
    test("T3", "Konsep", "SM 1", "OK", 90);
    test("T4", "Konsep", "SM 2", "NA", 50); // Another semester still counts.
    test("T5", "Kerja", "SM 1", "OK", 80);
    for (const auto& [aspect, target] : {std::pair{"Konsep", 10}, {"Kerja", 55}, {"Konsep", 11}})
        db.insert("Kompetensi", {{"MP", "Fisika"}, {"Aspek", aspect}, {"Kompetensi", target}});

    EXPECT_EQ(HitungTargetAspek(db, *findClass("10"), Semester::First), 1);
    QStringList targets;
    for (const Record& row : db.select("SELECT Aspek, Kompetensi FROM Kompetensi ORDER BY rowid"))
        targets << row["Aspek"].text() + " " + plainNumber(row["Kompetensi"].number());
    EXPECT_THAT(targets, ElementsAre("Konsep 40", "Kerja 55", "Konsep 11")); // (70 + 0 + 50) / 3
}

} // namespace
} // namespace sorandi::test
