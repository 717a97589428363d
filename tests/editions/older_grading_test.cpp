/*
 * Pins down the grading rules of the older report card by comparing fixed inputs with expected
 * results. The interest letter and the repeat mark are computed from their arguments alone, so
 * they are tested without a database. The verdict and the target lookups read tables, so their
 * tests run on a fixture that starts from a new database, fills it through the school builder and
 * then edits the rows a case depends on.
 */
#include "editions/reportcard/older_grading.h"
#include "support/new_database.h"
#include "support/school_builder.h"

#include <gmock/gmock.h>

namespace sorandi::test {
namespace {

using testing::ElementsAre;

TEST(OlderInterestGrade, TakesTheLetterOfItsBandFromTheTop)
{
    // The pairs sit on or just under the lower edges: 4.6 still earns A and 4.59 falls to B, 2.6
    // earns C and 2.59 falls to D. An edge belongs to the band above it.
    const std::pair<Number, QString> cases[] = {
        {5, "A"}, {4.6, "A"}, {4.59, "B"}, {3.6, "B"}, {2.6, "C"}, {2.59, "D"}, {1.6, "D"}, {0.1, "E"},
    };
    for (const auto& [score, letter] : cases)
        EXPECT_EQ(editions::PredikatAfektif(score).value().letter, letter) << *score;
    EXPECT_EQ(editions::PredikatAfektif(0.1)->sentence, "Minat dan perhatian sangat kurang.");
    // A score above the scale, one below it and a missing one give no grade at all. A missing
    // Number cannot be dereferenced, so the failure text prints -1 for it.
    for (const Number outside : {Number(5.2), Number(0.05), Number()})
        EXPECT_FALSE(editions::PredikatAfektif(outside)) << outside.value_or(-1);
}

TEST(OlderRepeatMark, MarksOnlyAMarkBelowItsTarget)
{
    // The comparison is strict: 74.9 is marked against 75, but 75 itself is not. A missing score
    // stays unmarked and is not taken for 0.
    EXPECT_EQ(editions::TandaMengulang(74.9, 75), "Mengulang");
    EXPECT_EQ(editions::TandaMengulang(75, 75), "");
    EXPECT_EQ(editions::TandaMengulang(std::nullopt, 75), "");
}

class OlderGrading : public NewDatabaseTest {
protected:
    SchoolBuilder school{db};
};

TEST_F(OlderGrading, TheVerdictRepeatsClassXForEveryClassAndAdvisesClassTenOnly)
{
    const Student ani = school.addStudent();
    const Student budi = school.addStudent({.Kelas = "11/IPS"});
    // This is an update, so it relies on a Rapor row that Ani already has; the programme named in
    // the advice below comes from its "Disarankan" in IPA.
    db.update("Rapor", {{"IPA", "Disarankan"}, {"IPS", "-"}}, "NIS = ?", {ani.NIS});
    const auto verdict = [&](const Student& student, Semester semester, int below) {
        return editions::KesimpulanKenaikan(
            db, {.NIS = student.NIS, .schoolClass = *findClass(student.Kelas), .semester = semester}, below);
    };
    // Even nine subjects below target give no verdict in the first semester.
    EXPECT_FALSE(verdict(ani, Semester::First, 9));
    EXPECT_THAT(verdict(budi, Semester::Second, 4)->lines,
                ElementsAre("Dinyatakan Tidak Naik Kelas / Mengulang di kelas X"));
    // Three subjects are still not enough to repeat, and a class 11 student gets no programme
    // advice, so nothing comes back.
    EXPECT_FALSE(verdict(budi, Semester::Second, 3));
    EXPECT_THAT(verdict(ani, Semester::Second, 3)->lines,
                ElementsAre("Dapat melanjutkan ke jurusan Ilmu-ilmu Alam.",
                            "tetapi harus mengulang Mata Pelajaran yang belum tuntas."));
    db.execute("DELETE FROM Rapor");
    EXPECT_THAT(verdict(ani, Semester::Second, 0)->lines, ElementsAre("", "")); // No row: the heading alone.
}

TEST_F(OlderGrading, ProgrammeTargetsAreDividedByFixedCounts)
{
    // The tables are emptied first so that the sums come from the rows inserted here alone.
    db.execute("DELETE FROM JurusanIPA");
    db.execute("DELETE FROM JurusanIPS");
    db.execute("DELETE FROM JurusanIPB");
    for (const double target : {60, 70, 80})
        db.insert("JurusanIPA", {{"Target", target}});
    db.insert("JurusanIPB", {{"Target", 65}});
    const editions::ProgrammeTargets means = editions::RataTargetJurusan(db);
    EXPECT_EQ(means.IPA, 52.5); // (60 + 70 + 80) / 4
    // An empty table gives a mean of 0, not a missing value.
    EXPECT_EQ(means.IPS, 0);
    EXPECT_EQ(means.IPB, 32.5);
}

TEST_F(OlderGrading, TheCardsProgrammeTargetsAreWorkedOutForClassTenInTheSecondSemesterOnly)
{
    db.execute("DELETE FROM JurusanIPA");
    db.execute("DELETE FROM JurusanIPS");
    db.execute("DELETE FROM JurusanIPB");
    db.insert("JurusanIPA", {{"Target", 70}});
    db.insert("JurusanIPS", {{"Target", 66}});
    db.insert("JurusanIPB", {{"Target", 60}});
    db.insert("JurusanIPB", {{"Target", 71}});
    const std::tuple<QString, Semester, bool> cases[] = {
        {"10", Semester::Second, true},
        {"10", Semester::First, false},
        {"11/IPA", Semester::Second, false},
        {"12/IPB", Semester::Second, false},
    };
    for (const auto& [Kelas, semester, worked] : cases) {
        SCOPED_TRACE(Kelas.toStdString() + " " + semesterCode(semester).toStdString());
        const std::optional<editions::ProgrammeTargets> means =
            editions::RataTargetJurusan(db, {.NIS = "1001", .schoolClass = *findClass(Kelas), .semester = semester});
        // Stops the test here on a mismatch, before the means are dereferenced.
        ASSERT_EQ(means.has_value(), worked);
        if (worked) {
            EXPECT_EQ(means->IPA, 17.5);  // 70 / 4
            EXPECT_EQ(means->IPS, 16.5);  // 66 / 4
            EXPECT_EQ(means->IPB, 65.5);  // (60 + 71) / 2
        }
    }
}

TEST_F(OlderGrading, TheAspectTargetIsTheFirstRowsRoundedToEven)
{
    EXPECT_FALSE(editions::AmbilKompetensi(db, "Fisika"));
    // 72.5 lies halfway and goes to the even 72; rounding half up would give 73. The second row's
    // 90 must not count, since a mean would be 81.25.
    db.insert("Kompetensi", {{"MP", "Fisika"}, {"Aspek", "Kerja Ilmiah"}, {"Kompetensi", 72.5}});
    db.insert("Kompetensi", {{"MP", "Fisika"}, {"Aspek", "Konsep"}, {"Kompetensi", 90}});
    const std::optional<editions::AspectTarget> target = editions::AmbilKompetensi(db, "Fisika");
    EXPECT_EQ(target->Aspek, "Kerja Ilmiah");
    EXPECT_EQ(target->Kompetensi, 72);
}

} // namespace
} // namespace sorandi::test
