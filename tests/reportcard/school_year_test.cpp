/*
 * Runs the real modules one after another for a single student and compares the three printed
 * pages with expectations worked out here. For each subject, teach() sets two standards, plans the
 * tests, imports the answers, scores them and posts the result; the cover set follows, and then
 * the card. Each row of years is one run and says which subjects get the weak answers. Answers and
 * expected cells stand side by side in the two Effort records, so a changed answer string needs
 * changed cells too.
 */
#include "card_test.h"

#include "common/workbook_writer.h"
#include "planning/items.h"
#include "planning/test_plans.h"
#include "results/subject_report/subject_report.h"
#include "scoring/import.h"
#include "students/coding/coding.h"

// The whole road, with nothing written into a ledger by hand: analysis, test plan, workbook, scoring, posting, card.

namespace sorandi::test {
namespace {

using enum TestType;

/// A student's answers to the three tests of a subject, and what the card must make of them. Each test has two
/// indicators of five items, whose standards 70 and 75 make every target 72.5.
struct Effort {
    // One character per item, the first five for the indicator with standard 70, the last five for
    // the one with 75. Concept answers are checked against the key A; the other two tests hold
    // scores out of 4, so 44444 and 33333 are worth 100 and 75 in practice.
    std::array<const char*, 3> answers; ///< By TestType.
    QString conceptCells;
    // The mark and its words as two cells. A half goes to the even neighbour, so 87.5 appears as
    // 88.
    QString practiceCells;
    QString predicate;
};

// (100 + 60) / 2 = 80; (100 + 75) / 2 = 87.5; (4 + 3) / 2 = 3.5.
const Effort good{{"AAAAAAAABB", "4444433333", "4444433333"}, "80|delapan puluh", "88|delapan puluh delapan", "Baik"};
// (80 + 60) / 2 = 70; 75; 2. The mean of the two marks is 72.5, which is rounded to 72 and so misses the target.
const Effort weak{{"AAAABAAABB", "3333333333", "2222222222"}, "70|tujuh puluh", "75|tujuh puluh lima", "Kurang"};

// Ket is not listed, although a craft shows no concept mark on the first page: its concept test
// still counts on the second page, so expectedMarks() handles it separately.
const QStringList withoutConcept = {"Sen", "Jas"};
// Must agree with hasTestType(), which decides in teach() which tests are held, while the
// expectations go by this list.
const QStringList withoutPractice = {"Wna", "Mat", "Geo", "Eko", "Sos", "Sas", "Ant", "Sej"};

struct Year {
    QString Kelas;
    Semester semester;
    QString skillsVariant;
    // Codes in the order in which the card numbers them, after the six subjects common to all
    // classes.
    QString rowsFromSeven;
    // Searched as plain text by effortIn(). The spaces between the three-letter codes prevent a
    // match across two of them.
    QString weakSubjects;
    QString stored; ///< Flag, Syarat and TND.
    QStringList conclusion;
};

// GoogleTest finds this function through the type of its argument and uses it to show the class
// when a run fails. It has to stay in the namespace of Year.
void PrintTo(const Year& year, std::ostream* out)
{
    *out << year.Kelas.toStdString();
}

const QString tenthGrade = "Fis Kim Bio Sej Geo Eko Sos Sen Jas Tik Ket Mlk";
const QString science = "Fis Kim Bio Sej Sen Jas Tik Ket Mlk";
const QString social = "Sej Geo Eko Sos Sen Jas Tik Ket Mlk";
// Also tells expectedMarks() that the class belongs to the language programme, by comparison of
// the whole text.
const QString languages = "Asg Sas Ant Sej Sen Jas Tik Ket Mlk";

// clang-format off
const Year years[] = {
    {"10", Semester::Second, "Kerajinan", tenthGrade, "Kim Mat Mlk", "3|0|NK",
     {"KESIMPULAN :", "Nilai Memenuhi Syarat untuk Naik Kelas XI Program Studi :"}},
    {"11/IPA", Semester::Second, "Bahasa Jepang", science, "Agm Bio Tik Ket", "4|1|TN",
     {"KESIMPULAN :", "Dinyatakan Tidak Naik Kelas / Mengulang di kelas XI/Ilmu-ilmu Alam"}},
    {"11/IPS", Semester::Second, "Teknologi", social, "Sej Sos", "2|2|TN",
     {"KESIMPULAN :", "Dinyatakan Tidak Dapat melanjutkan ke kelas XII/Ilmu-Ilmu Sosial."}},
    {"11/IPB", Semester::Second, "Kerajinan", languages, "Asg Sej", "2|1|NK",
     {"KESIMPULAN :", "Dapat melanjutkan ke kelas XII/Ilmu-Ilmu Bahasa,"}},
    {"12/IPA", Semester::First, "Kerajinan", science, "Sej", "1|0|NK",
     {"KESIMPULAN SEMENTARA :", "Saat ini Nilai mengindikasikan memenuhi syarat tamat Kelas XII/Ilmu-Ilmu Alam."}},
    {"12/IPS", Semester::First, "Bahasa Jerman", social, "Wna Eko", "2|1|NK",
     {"KESIMPULAN SEMENTARA :", "Saat ini Nilai Mata Pelajaran Program Studi Belum memenuhi syarat."}},
    {"12/IPB", Semester::Second, "Bahasa Jepang", languages, "Ind Arb Eng", "3|0|NK",
     {"KESIMPULAN :", "Nilai memenuhi syarat untuk menamatkan kelas XII/Ilmu-Ilmu Bahasa."}},
};
// clang-format on

class SchoolYearOfAStudent : public CardTest, public testing::WithParamInterface<Year> {
protected:
    // The variants are chosen before any subject is read, since teach() looks subjects up as they
    // are stored. The student is added uncoded, so that the exam number comes from codeGroup() as
    // well and not from the fixture.
    SchoolYearOfAStudent()
    {
        school.nameSubject(SubjectNumber::LocalContent, "Bahasa Sunda");
        school.chooseVariant(SubjectNumber::Arts, "Seni Musik");
        school.chooseVariant(SubjectNumber::Skills, year.skillsVariant);
        for (const char* criteria : {"JurusanIPA", "JurusanIPS", "JurusanIPB"})
            db.update(criteria, {{"TargetSKBM", 75}}, "1");
        addPicture("LogoSekolah");
        addPicture("LogoGaruda");

        ani = school.addStudent({.Namalengkap = "ANI", .Kelas = year.Kelas, .coded = false});
        school.addParents({.children = {ani}});
        EXPECT_FALSE(students::codeGroup(db, year.Kelas, "A"));
        // Read again because the copy made by addStudent() is older than the coding, and
        // holdTest() writes its NoPeserta into the workbooks.
        ani = findStudent(db, ani.NIS).value();
    }

    const Effort& effortIn(const QString& code) const { return year.weakSubjects.contains(code) ? weak : good; }

    /// Analyses one KD, named after the subject's code, and holds a test of each type that the subject has.
    void teach(const QString& code)
    {
        const Subject subject = findSubject(db, subjectSlot(code).NoMP).value();
        const Duty duty = school.addDuty({.subject = subject.NamaMapel, .Kelas = year.Kelas});
        const planning::Course course{planning::findTeachingDuty(db, duty.KodeMP).value(), year.semester};
        // Both rows belong to the same KD, so its target is the mean of their standards, (70 + 75)
        // / 2 = 72.5. The indicator's text is the standard itself, by which the test draft in
        // holdTest() names it.
        for (const int standard : {70, 75}) {
            planning::AnalysisRow row{.NoSK = 1, .UraianSK = "SK", .NoKD = 1, .UraianKD = "KD " + code};
            row.Indikator = QString::number(standard);
            // One value throughout, so the average of the ratings is the standard.
            row.ratings.fill(standard);
            ASSERT_FALSE(saveAnalysisRow(db, course, row));
        }
        for (const TestType type : allTestTypes)
            if (hasTestType(subject, type))
                holdTest(course, type, code + testTypeLetter(type), effortIn(code).answers[static_cast<int>(type)]);
    }

    void holdTest(const planning::Course& course, TestType type, const QString& KodeTes, const QString& answers)
    {
        // Ten items over two indicators make five for each, which is how the answer strings are
        // divided. The code joins subject and test type, so each test has its own.
        const planning::TestDraft draft{.KodeTes = KodeTes,
                                        .date = {2006, 9, 4},
                                        .Tipe = testTypeText(type),
                                        .JenisTagihan = planning::testKinds(type).first(),
                                        .BentukTes = testForms(type).first(),
                                        .Aspek = aspectsOf(db, course.duty.Ekstensi).front().Aspek,
                                        .NoKD = 1,
                                        .SK = "SK",
                                        .indicators = {{"70"}, {"75"}},
                                        .JumlahSoal = 10};
        ASSERT_FALSE(saveTest(db, course, draft, planning::Saving::New));
        // The test is read back after saving, so the later steps work with what is stored and not
        // with the draft.
        const planning::PlannedTest test = planning::storedTest(db, KodeTes);
        std::vector<planning::TestItem> items = planning::itemsOfTest(db, test.KodeTes);
        // Items get their key or highest score before the answers are scored: without A as the key
        // no concept answer could be right, and with 4 as the highest a 3 is worth 75.
        for (planning::TestItem& item : items) {
            if (type == Concept)
                item.KunciTes = "A";
            else
                item.SkorMax = 4;
        }
        ASSERT_FALSE(saveItems(db, test.KodeTes, items));

        // The file is named after the test because the import is given the folder and the test's
        // code alone. The student is identified by the exam number.
        writeWorkbook(folder.filePath(KodeTes + ".xls"), "SCAN", {{"NOUJIAN", "JAWABAN"}, {ani.NoPeserta, answers}});
        scoreAndPost(course, type, test);
    }

    // The order is fixed: the import stages the rows, scoring works on the staged rows, and the
    // report is planned and worked out from the scores before it is posted.
    void scoreAndPost(const planning::Course& course, TestType type, const planning::PlannedTest& test)
    {
        scoring::importWorkbook(db, folder.path(), test.KodeTes, scoring::Sheet::Answers);
        scoring::scoreStagedRows(db, test.KodeTes, scoring::Attempt::First, {2006, 9, 4});
        const results::ReportPlan plan =
            results::planSubjectReport(db, {course.duty.subject, test.NamaMP, test.Ekstensi, *findClass(test.Kelas),
                                            "A", year.semester, type, test.Aspek, test.SK, test.KD});
        EXPECT_THAT(postSubjectReport(db, workOutSubjectReport(db, plan)), IsEmpty());
    }

    void printCoverSet()
    {
        open("frmSampul");
        enterEach({year.Kelas, "A", ""});
        press(Qt::Key_Return);
        enterEach({"Cover Rapor", "Profile Sekolah", "Profile Siswa"});
        const std::vector<Document> pages = takeDocuments();
        EXPECT_EQ(pages.size(), 3);
        // lineWith() gives an empty text when no line matches, so this asks that each page bears
        // the student's registration number.
        for (const Document& page : pages)
            EXPECT_NE(lineWith(page, "131234567890/257101"), "");
    }

    /// The first page's cells from the target on.
    QString expectedMarks(const QString& code) const
    {
        const bool isLanguage = year.skillsVariant.startsWith("Bahasa");
        // Applies to 12/IPB with Bahasa Jepang. In 11/IPB the skills subject is a craft and keeps
        // its marks in its own row.
        if (code == "Ket" && isLanguage && year.rowsFromSeven == languages)
            return "72.5|--|--|--|--"; // Its marks stand in the row of "Bahasa Asing".
        const bool hasConcept = !withoutConcept.contains(code) && (code != "Ket" || isLanguage);
        const Effort& effort = effortIn(code);
        // A good Mat gives 72.5, then 80 with its words, a pair of dashes and Baik. A good craft
        // has the dashes first and then 88 with its words.
        return QStringList{"72.5", hasConcept ? effort.conceptCells : "--|--",
                           withoutPractice.contains(code) ? "--|--" : effort.practiceCells, effort.predicate}
            .join('|');
    }

    /// The second page's cells from the KD on. A KD's score is the mean of its concept and its practice test.
    QString expectedAttainment(const QString& code) const
    {
        // Good answers give (80 + 87.5) / 2 = 83.75, shown as 84.
        QString score = "84 %|Sudah Tuntas";
        // Weak answers give (70 + 75) / 2 = 72.5, which is shown as 72 yet reaches the target,
        // while a concept test alone stays at 70. Sen and Jas are not weak in any row of years;
        // with a practice test alone they would have 75, for which there is no case here.
        if (year.weakSubjects.contains(code))
            score = withoutPractice.contains(code) ? "70 %|Belum Tuntas" : "72 %|Sudah Tuntas"; // 72.5, unrounded.
        else if (withoutConcept.contains(code))
            score = "88 %|Sudah Tuntas";
        else if (withoutPractice.contains(code))
            score = "80 %|Sudah Tuntas";
        return "KD " + code + "|72 %|" + score;
    }

    // Set before the constructor's body runs, which already reads it. GoogleTest provides the
    // parameter before it builds the fixture.
    const Year& year = GetParam();
    Student ani;
};

TEST_P(SchoolYearOfAStudent, LeadsFromImportedAnswersToTheDecision)
{
    // The order matters: expected cells are gathered in the order of the codes and compared with
    // the rows as printed.
    const QStringList codes = ("Agm Wna Ind Arb Eng Mat " + year.rowsFromSeven).split(' ');
    QStringList marks;
    QStringList attainment;
    for (const QString& code : codes) {
        // An ASSERT inside teach() or holdTest() ends that function only. This stops the whole
        // test, so a later page does not fail for a reason that lies further back.
        ASSERT_NO_FATAL_FAILURE(teach(code));
        marks << expectedMarks(code);
        attainment << expectedAttainment(code);
    }
    // Must come before prepare(), since the window refuses a card whose cover has not been
    // printed.
    printCoverSet();
    // The date chooses the wording of page 3: January gives the provisional conclusion, June the
    // final one.
    prepare(ani, semesterCode(year.semester), year.semester == Semester::First ? "20/01/2007" : "23/06/2007");

    const auto cellsFrom = [](int first, QStringList lines) {
        for (QString& line : lines)
            line = line.section('|', first);
        return lines;
    };
    // Only subject rows contain the target as a cell, so the filter drops headings and
    // continuation lines. Cutting off the number and the name leaves the cells that
    // expectedMarks() builds.
    EXPECT_EQ(cellsFrom(2, linesOf(printPage(1)).filter("|72.5|")), marks);
    EXPECT_EQ(cellsFrom(1, linesOf(printPage(2)).filter("(72.5)|")), attainment);
    EXPECT_EQ(linesFrom(printPage(3), "KESIMPULAN", 2), year.conclusion);
    // Read after the pages, because printing is what stores the counts.
    EXPECT_EQ(stored("Flag, Syarat, TND", "Rapor", ani), year.stored);
}

// Test names may hold letters, digits and underscores only, so 11/IPA becomes 11IPA. The names
// must also differ, which allows one row per class.
INSTANTIATE_TEST_SUITE_P(EachClass, SchoolYearOfAStudent, testing::ValuesIn(years),
                         [](const auto& info) { return QString(info.param.Kelas).remove('/').toStdString(); });

} // namespace
} // namespace sorandi::test
