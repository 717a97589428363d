/*
 * Checks the routines behind the sentences, conclusions, attitude sums and programme requirements
 * of a report card. The plain functions get their values directly, while the fixture's tests write
 * rows to a new database, call a routine and compare its return value or the rows it left. A
 * routine with nothing to say can return an empty result, which the tests keep apart from a result
 * that holds "-" or empty lines. Wording is compared letter for letter, punctuation included.
 */
#include "domain/older_tables.h"
#include "editions/reportcard/live_card_routines.h"
#include "support/new_database.h"
#include "support/school_builder.h"

#include <gmock/gmock.h>

namespace sorandi::test {
namespace {

using namespace editions::frmRaporBaru;
using testing::ElementsAre;

// With a target of 80 a quarter is 20, so the lower bands begin at 60, 40 and 20. The cases sit on
// a band's first value or just under it: 60 still falls in the band below the target, 59 in the
// next one down.
TEST(OlderPracticeSentence, JudgesAValueInBandsOfAQuarterOfTheTarget)
{
    const std::pair<double, QString> cases[] = {
        {100, "Unjuk kerja sangat istimewa."},
        {90, "Unjuk kerja di atas standar minimal."}, // 80 + (100 - 80) / 2
        {80, "Unjuk kerja sudah tuntas."},
        {79, "Unjuk kerja kurang memuaskan."},
        {60, "Unjuk kerja kurang memuaskan."}, // 80 - 20
        {59, "Unjuk kerja belum mencapai standar."},
        {39, "Unjuk kerja minimum tidak tercapai."},
        {19, "Gagal mencapai unjuk kerja minimum."},
        {0, "-"},
    };
    for (const auto& [value, sentence] : cases)
        EXPECT_EQ(KomentarUnjukKerja(value, 80), sentence) << value;
    // A value over 100 and a missing value give no sentence at all, unlike 0, which gives "-".
    EXPECT_FALSE(KomentarUnjukKerja(101, 80));
    EXPECT_FALSE(KomentarUnjukKerja(std::nullopt, 80));
}

TEST(OlderActivitySentence, NamesTheActivityExceptWhenItFailed)
{
    EXPECT_EQ(KomentarKegiatan(85, 80, "PRAMUKA"),
              "Unjuk Kerja pada program kegiatan PRAMUKA telah mencapai standar ketuntasan minimum.");
    EXPECT_EQ(KomentarKegiatan(45, 80, "PMR"),
              "Unjuk Kerja pada program kegiatan PMR tidak mencapai standar ketuntasann minimum.");
    // 10 is under a quarter of the target (20), so the text is a bare word without the activity's
    // name.
    EXPECT_EQ(KomentarKegiatan(10, 80, "PMR"), "GAGAL.");
    EXPECT_EQ(KomentarKegiatan(0, 80, "PMR"), "-");
}

class LiveCardRoutines : public NewDatabaseTest {
protected:
    SchoolBuilder school{db};

    // The class is looked up by name and dereferenced unchecked, so the student's Kelas must be
    // one that findClass knows.
    CommentStudent commentStudent(const Student& student, Semester semester = Semester::First)
    {
        return {student.NIS, student.NoPeserta, *findClass(student.Kelas), student.Pararel, semester};
    }

    // Writes only the columns that identify the row and leaves the subject sentences out, so a
    // sentence found there later comes from the routine under test. The table depends on the class
    // number and the semester.
    void addCommentRow(const Student& student, Semester semester = Semester::First)
    {
        db.insert(perClassCommentTable(TestType::Practice, findClass(student.Kelas)->NomorKelas, semester),
                  {{"NIS", student.NIS}, {"NoPeserta", student.NoPeserta}, {"Kelas", student.Kelas},
                   {"Pararel", student.Pararel}, {"Semester", semesterCode(semester)}});
    }

    // Reads one fixed table, so only comment rows that perClassCommentTable places in KomentarP1L
    // show up, in the order they were inserted.
    QStringList practiceComments()
    {
        QStringList rows;
        for (const Record& row : db.select("SELECT NIS, Fis FROM KomentarP1L ORDER BY rowid"))
            rows << row["NIS"].text() + "|" + row["Fis"].text();
        return rows;
    }
};

TEST_F(LiveCardRoutines, ThePracticalSentenceIsWrittenOnlyWhereTheRowsAndTheValueAre)
{
    // The apostrophe would end a quoted SQL literal early, so the rows are found only if the group
    // reaches the statement intact.
    const Student ani = school.addStudent({.Pararel = "A'1"});
    const Student budi = school.addStudent({.Pararel = "A'1"}); // No practical ledger row.
    const Student cici = school.addStudent({.Pararel = "A'1"}); // No comment row.
    for (const Student& student : {ani, budi})
        addCommentRow(student);
    for (const Student& student : {ani, cici})
        db.insert(olderPracticeLedger(1), {{"NIS", student.NIS}, {"NoPeserta", student.NoPeserta},
                                           {"Pararel", student.Pararel}, {"Fis", 90}});

    EXPECT_TRUE(IsiKomentarPraktik(db, commentStudent(ani), "Fisika", 80));
    EXPECT_FALSE(IsiKomentarPraktik(db, commentStudent(budi), "Fisika", 80));
    EXPECT_FALSE(IsiKomentarPraktik(db, commentStudent(cici), "Fisika", 80));
    EXPECT_FALSE(IsiKomentarPraktik(db, commentStudent(ani), "Matematika", 80)); // No practical column.
    // 90 against 80 reaches the band that starts halfway to 100. Budi's row keeps its "-", and
    // Cici has no line because the refused call adds no row.
    EXPECT_THAT(practiceComments(), ElementsAre("1001|Unjuk kerja di atas standar minimal.", "1002|-"));

    const Student dedi = school.addStudent({.Kelas = "12/IPA"});
    EXPECT_FALSE(IsiKomentarPraktik(db, commentStudent(dedi), "Fisika", 80)); // Grade 12 has no practical ledger.
}

TEST_F(LiveCardRoutines, TheOlderConclusionWordsEachListedAdviceAndLeavesTheOthersEmpty)
{
    const Student ani = school.addStudent();
    struct Case {
        QString IPA, IPS, IPB;
        QStringList lines;
    };
    // The wording depends on the combination, not on each column alone: IPS or IPB advised singly
    // has a sentence, IPA singly gives two empty lines.
    const Case cases[] = {
        {"Disarankan", "Disarankan", "Disarankan",
         {"Dapat melanjutkan ke Program Studi Ilmu-Ilmu Alam atau Ilmu-Ilmu Sosial atau Ilmu-Ilmu Bahasa.", ""}},
        {"Disarankan", "-", "Disarankan", {"Dapat melanjutkan ke Program Studi Ilmu-Ilmu Alam atau ke Ilmu-Ilmu Bahasa.", ""}},
        {"-", "Disarankan", "-", {"Dapat melanjutkan ke Program Studi Ilmu-Ilmu Sosial.", "-"}},
        {"-", "-", "Disarankan", {"Dapat melanjutkan ke Program Studi Ilmu-Ilmu Bahasa", "-"}},
        {"-", "-", "-",
         {"Tidak memenuhi syarat untuk melanjutkan ke Program Studi Ilmu-Ilmu Alam, Sosial maupun Bahasa.",
          "Penjurusan belum dapat ditentukan."}},
        {"Disarankan", "-", "-", {"", ""}},
    };
    for (const Case& test : cases) {
        // Each case overwrites the same Rapor row, which must already exist for the update to have
        // an effect.
        db.update("Rapor", {{"IPA", test.IPA}, {"IPS", test.IPS}, {"IPB", test.IPB}}, "NIS = ?", {ani.NIS});
        EXPECT_EQ(KesimpulanKenaikan(db, commentStudent(ani, Semester::Second), 3)->lines, test.lines)
            << test.IPA.toStdString() << test.IPS.toStdString() << test.IPB.toStdString();
    }
    // The last argument decides the outcome: with 4 in place of 3 the advice columns, still set by
    // the last case, no longer matter and a single line remains.
    EXPECT_THAT(KesimpulanKenaikan(db, commentStudent(ani, Semester::Second), 4)->lines,
                ElementsAre("Dinyatakan Tidak Naik Kelas / Mengulang di kelas X"));
    // The first semester has no conclusion, so the result itself is empty. A missing Rapor row
    // still gives a result, with two empty lines.
    EXPECT_FALSE(KesimpulanKenaikan(db, commentStudent(ani, Semester::First), 4));
    db.execute("DELETE FROM Rapor");
    EXPECT_THAT(KesimpulanKenaikan(db, commentStudent(ani, Semester::Second), 0)->lines, ElementsAre("", ""));
}

TEST_F(LiveCardRoutines, AttitudeLettersCountFourDownToOneOverTheGroupsSubjects)
{
    // Selecting constants gives a record with named columns and no table behind it. AB is worth 4,
    // Bk 3, Kr 2 and Rd 1.
    const Record letters = *db.first("SELECT 'AB' AS Agm, 'Ck' AS Wna, 'Rd' AS Fis, 'Bk' AS Sej, 'Kr' AS Tik");
    EXPECT_EQ(JumlahSikapIPA(letters), 4 + 1 + 2); // Sej is none of the science group's, and Ck counts nothing.
    EXPECT_EQ(JumlahSikapIPS(letters), 4 + 3 + 2);
    EXPECT_EQ(JumlahSikapX(letters), 4 + 1 + 3 + 2);
    // An unknown letter has no value of its own, which is how a sum can pass over it instead of
    // failing.
    EXPECT_EQ(NilaiSikap("Br"), std::nullopt);
}

TEST_F(LiveCardRoutines, ProgrammeRequirementsAverageTheColumnTheFirstRowUsesOverThree)
{
    // Rows already present would enter the sums and could be the first row that settles the
    // column, so the tables are emptied.
    for (const char* table : {"JurusanIPA", "JurusanIPS", "JurusanIPB"})
        db.execute(QString("DELETE FROM %1").arg(table));
    db.insert("JurusanIPA", {{"TargetSKBM", 70}, {"TargetSeleksi", 10}});
    db.insert("JurusanIPA", {{"TargetSKBM", 80}, {"TargetSeleksi", 20}});
    db.insert("JurusanIPS", {{"TargetSKBM", 2}, {"TargetSeleksi", 0}});
    db.insert("JurusanIPB", {{"TargetSKBM", 0}, {"TargetSeleksi", 60}, {"NoMP", 5}});
    // The divisor stays three however many rows there are. The lone 2 of JurusanIPS comes to less
    // than 1 after the division and is reported as no value.
    const ProgrammeRequirements means = RataSyaratJurusan(db);
    EXPECT_EQ(means.IPA, 50);      // (70 + 80) / 3
    EXPECT_EQ(means.IPS, std::nullopt);
    EXPECT_EQ(means.IPB, 20);      // 60 / 3, by the selection column
}

} // namespace
} // namespace sorandi::test
