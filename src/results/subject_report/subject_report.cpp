/*
 * Carries a selection from its stored targets to posted marks. Planning fixes the list of tests,
 * and the working-out reads every student's scores against that list, so tests, scores and test
 * means share one index. Posting does not ask refusalOf() itself; the caller has to do that first.
 */
#include "results/subject_report/subject_report.h"

#include "domain/dates.h"
#include "domain/school_record.h"
#include "domain/tables.h"
#include "results/subject_report/class_comment.h"
#include "results/subject_report/targets.h"

namespace sorandi::results {
namespace {

// A group of 45 still passes; one of 46 is refused.
constexpr std::size_t maxStudents = 45;

/// Lists the tests, of whichever variant and SK, and stores the weight in each header.
std::vector<ListedTest> DaftarTagihan(Database& db, const Selection& selection)
{
    const Filter scores =
        Filter{{"NamaMP", selection.NamaMP}, {"TipeTes", testTypeText(selection.type)}, {"Aspek", selection.Aspek},
               {"KD", selection.KD},         {"Kelas", selection.schoolClass.code},     {"Pararel", selection.Pararel}}
            .upTo(selection.semester);
    // KodeMP only orders the list: test B under KodeMP 1 comes before test A under KodeMP 2.
    const QString sql = "SELECT DISTINCT KodeTes, KodeMP FROM %1 WHERE %2 ORDER BY KodeMP, KodeTes";

    std::vector<ListedTest> tests;
    for (const QString& code :
         db.texts(sql.arg(scoreTable(selection.schoolClass), scores.sql()), scores.parameters())) {
        const Record header =
            db.first("SELECT Tipe, JenisTagihan, TanggalTest FROM tesehb WHERE KodeTes = ?", {code}).value_or(Record());
        tests.push_back(
            {code, header["Tipe"].text(), header["JenisTagihan"].text(), parseDate(header["TanggalTest"].text())});
        // For a test without a header this matches no row; the test stays listed all the same.
        db.update("tesehb", {{"Bobot", testWeight}}, "KodeTes = ?", {code});
    }
    return tests;
}

/// A score counts only while the register still has its student under that exam number and in that group.
std::vector<Student> listedStudents(Database& db, const Selection& selection)
{
    // SQLite keeps the order of a CROSS JOIN, so the scores are read first and the register is
    // searched for each. DISTINCT then leaves one row for a student with many scores.
    const QString sql = "SELECT DISTINCT student.NIS, Namalengkap, student.Kelas, student.Pararel, student.NoPeserta "
                        "FROM %1 AS score CROSS JOIN dataprisiswa AS student USING (NIS, NoPeserta, Pararel) "
                        "WHERE NamaMP = ? AND score.Pararel = ? AND Ekstensi = ? AND TipeTes = ? "
                        "ORDER BY student.NoPeserta";
    std::vector<Student> students;
    for (const Record& row :
         db.select(sql.arg(scoreTable(selection.schoolClass)),
                   {selection.NamaMP, selection.Pararel, selection.Ekstensi, testTypeText(selection.type)}))
        students.push_back(studentFrom(row));
    return students;
}

/// A row under the number that names another student is not this one's, however it came there.
Number BukaNilaiTes(Database& db, const Selection& selection, const ListedTest& test, const Student& student)
{
    // A row without a mark counts as 0, while a missing row gives no value and stays out of the
    // mean. With 80 in one test, an empty row in a second makes the mean 40; no row there leaves
    // it at 80.
    const QString sql = "SELECT IFNULL(NilaiKomp, 0) FROM %1 WHERE KodeTes = ? AND NoPeserta = ? AND NamaMP = ? "
                        "AND (NIS = ? OR IFNULL(NIS, '') IN ('', '-')) ORDER BY rowid";
    return db
        .scalar(sql.arg(scoreTable(selection.schoolClass)),
                {test.KodeTes, student.NoPeserta, selection.NamaMP, student.NIS})
        .number();
}

StudentScores scoresOf(Database& db, const ReportPlan& plan, const Student& student)
{
    StudentScores row{student};
    // A test not sat still adds an entry, since leaving it out would shift the later scores under
    // the wrong tests.
    for (const ListedTest& test : plan.tests)
        row.scores.push_back(BukaNilaiTes(db, plan.selection, test, student));
    row.mean = meanOf(row.scores).value_or(0);
    return row;
}

} // namespace

ReportPlan planSubjectReport(Database& db, const Selection& selection)
{
    return db.transaction([&] {
        ReportPlan plan{selection};
        // Attitude skips the targets and leaves aspectTarget without a value. For practice they
        // must be stored here, because the working-out reads the subject's target back from the
        // database.
        if (selection.type != TestType::Attitude) {
            const Targets targets = HitungUlangTarget(db, selection);
            SimpanTarget(db, selection, targets);
            plan.aspectTarget = targets.aspect;
        }
        plan.tests = DaftarTagihan(db, selection);
        return plan;
    });
}

SubjectReport workOutSubjectReport(Database& db, const ReportPlan& plan)
{
    return db.snapshot([&] {
        const Selection& selection = plan.selection;
        SubjectReport report{.plan = plan, .Namsek = readSchoolRecord(db).Namsek};
        for (const Student& student : listedStudents(db, selection))
            report.rows.push_back(scoresOf(db, plan, student));
        // Students who did not sit the test are left out: 60, 80 and no value give 70.
        for (std::size_t test = 0; test < plan.tests.size(); ++test)
            report.testMeans.push_back(
                meanOf(report.rows, [&](const StudentScores& row) { return row.scores[test]; }).value_or(0));
        // Here a student without any score counts as 0, so means of 60, 80 and 0 give about 46.7.
        report.classMean = meanOf(report.rows, &StudentScores::mean).value_or(0);

        // Practice is judged by the subject's stored target, concept by that of the aspect.
        const Number target = selection.type == TestType::Practice ? KeteranganKD(db, selection) : plan.aspectTarget;
        report.comment = KeteranganKelas(selection.type, report.classMean, target);
        return report;
    });
}

std::optional<QString> refusalOf(const SubjectReport& report)
{
    return groupSizeRefusal(report.rows.size(), maxStudents);
}

std::optional<QString> groupSizeRefusal(std::size_t students, std::size_t most)
{
    if (students == 0)
        return "Tidak ada siswa yang tercatat untuk tagihan dimaksud. Check kembali data Anda.";
    if (students > most)
        return "Jumlah Siswa per parallel tidak boleh > " + QString::number(most) +
               ". Check ulang data siswa yang tercatat! Kemungkinan ada kesalahan atau kelebihan penempatan siswa "
               "pada sebuah rombongan belajar!.";
    return std::nullopt;
}

QStringList postSubjectReport(Database& db, const SubjectReport& report)
{
    // Students can be listed although the KD has no tests, because they are found without regard
    // to KD. Their means would all be 0, and an attitude report would post that 0 over a level's
    // earlier mean.
    if (report.plan.tests.empty())
        return {};
    std::vector<ReportedStudent> students;
    for (const StudentScores& row : report.rows)
        students.push_back({row.student, row.mean});
    // Posting has a transaction of its own, so the targets and weights stored by the plan remain
    // even if it fails.
    return IsiLegger(db, report.plan.selection, students);
}

} // namespace sorandi::results
