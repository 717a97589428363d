/*
 * Works out the report of one class group in three steps that share a plan. prepareJuniorReport
 * settles the test weights, opens the ledger and may refresh the stored targets;
 * workOutJuniorReport then only reads, turning the plan into scores, means and a class comment;
 * postJuniorReport carries the finished means into the ledgers. The order matters, because the
 * concept comment reads the target back from the database, and posting uses the ledger opened for
 * the plan. lacksCompetencyRows questions the plan before any scores are read, while refusalOf
 * needs the finished student list.
 */
#include "editions/juniorreport/junior_report.h"

#include "domain/bands.h"
#include "domain/columns.h"
#include "domain/filter.h"
#include "domain/school_record.h"
#include "domain/subjects.h"
#include "domain/tables.h"
#include "results/subject_report/class_comment.h"
#include "results/subject_report/subject_report.h"

namespace sorandi::editions {
namespace {

/// A group needs no more than one sheet.
constexpr std::size_t maxStudents = 40;

/// From this number on only the subject's target is refreshed, not the aspect's.
constexpr int firstWithoutAspectTarget = 18;

// Runs from the best band to the lowest and is indexed by the band found in personalityScale, so
// its order must match attitudeComments: 2.6 is the second band, "Baik".
constexpr BandTexts<4> attitudeWords = {"Amat Baik", "Baik", "Kurang", "Rendah"};
constexpr BandTexts<4> attitudeComments = {
    "Rata-rata semua siswa sangat berminat atau minatnya amat baik dalam mengapresiasi pelajaran ini.",
    "Rata-rata semua siswa cukup berminat atau minatnya cukup baik dalam mengapresiasi pelajaran ini.",
    "Rata-rata semua siswa kurang berminat atau minatnya kurang terhadap pelajarn ini.",
    "Rata-rata semua siswa tidak berminat atau minatnya rendah terhadap pelajaran ini.",
};

// Zeros count as not filled in: 70, 0 and 80 give 75, not 50. When no test is left, AVG is null
// and the result has no value, which later keeps a stored target from being overwritten.
Number meanMastery(Database& db, const Filter& tests)
{
    return db.scalar("SELECT AVG(Kompetensi) FROM tesehb WHERE Kompetensi > 0 AND " + tests.sql(), tests.parameters())
        .number();
}

/// "Kelas8L": the aspect's target of a junior class in the aspect table.
QString aspectTargetColumn(const JuniorChoice& choice, Semester semester)
{
    // The class text becomes part of a column name, so this is called only after juniorClass() has
    // recognised it.
    return "Kelas" + choice.Kelas + semesterLetter(semester);
}

/// The student's score of the test. Exam numbers are not unique before class coding, so his key must match too.
Number BukaNilaiTes(Database& db, const JuniorChoice& choice, const JuniorTest& test, const JuniorStudent& student)
{
    // A row with an empty score reads as 0 and lowers the means, whereas a student with no row for
    // the test gets no value and is left out of them.
    const QString sql = "SELECT IFNULL(NilaiKomp, 0) FROM %1 WHERE NamaMP = ? AND KodeTes = ? AND NoPeserta = ? "
                        "AND NIS = ? ORDER BY rowid";
    return db
        .scalar(sql.arg(scoreTable(choice.juniorClass().value())),
                {choice.NamaMP, test.KodeTes, student.NoPeserta, student.NIS})
        .number();
}

std::vector<JuniorStudent> listStudents(Database& db, const JuniorChoice& choice)
{
    // DISTINCT folds a student's many score rows into one. The planned tests are not consulted, so
    // a student whose scores all belong to other tests of the subject is still listed, with a mean
    // of 0.
    const QString sql = "SELECT DISTINCT student.Pararel, student.NoPeserta, student.NIS, student.Namalengkap "
                        "FROM %1 AS score JOIN dataprisiswa AS student ON student.NoPeserta = score.NoPeserta "
                        "AND student.NIS = score.NIS AND student.Namalengkap = score.Nama "
                        "WHERE score.NamaMP = ? AND score.TND = ? AND student.Kelas = ? AND student.Pararel = ? "
                        "ORDER BY student.Pararel, student.NoPeserta, student.NIS";
    std::vector<JuniorStudent> students;
    for (const Record& row : db.select(sql.arg(scoreTable(choice.juniorClass().value())),
                                       {choice.NamaMP, choice.Ekstensi, choice.Kelas, choice.Pararel}))
        students.push_back({row["NIS"].text(), row["NoPeserta"].text(), row["Namalengkap"].text()});
    return students;
}

/// The class comment. A concept report judges the class mean against the subject's stored target, which the run has
/// just refreshed; without a target there is nothing to judge by.
QString KeteranganKelas(Database& db, const JuniorChoice& choice, double classMean)
{
    if (choice.model == JuniorModel::Attitude) {
        const std::optional<std::size_t> band = classMean == 0 ? std::nullopt : findBand(classMean, personalityScale);
        return band ? attitudeComments[*band] : "";
    }
    // Practice reports carry no class comment.
    if (choice.model != JuniorModel::Concept)
        return "";
    const Number target = KeteranganKD(db, choice);
    return target ? results::KeteranganKelas(TestType::Concept, classMean, target) : "";
}

} // namespace

MasteryFigures minimumMastery(Database& db, const JuniorChoice& choice)
{
    const std::optional<Semester> semester = choice.semester();
    if (!semester)
        return {};
    // The filters narrow step by step, from subject and class to aspect to KD, so each figure
    // rests on a subset of the tests behind the wider one.
    const Filter all = Filter{{"NamaMP", choice.NamaMP}, {"Kelas", choice.Kelas}}.upTo(*semester);
    const Filter ofAspect = all.with("Aspek", choice.Aspek);
    Filter ofKD = ofAspect.with("KD", choice.KD);
    // Only the KD figure is held to concept tests, and only in the second semester; the aspect and
    // subject figures take tests of every type.
    if (semester == Semester::Second)
        ofKD = ofKD.with("Tipe", olderTypeCode(TestType::Concept));

    // The KD figure stays 0 for models other than concept; the other two have no value when no
    // test qualifies.
    MasteryFigures figures{.vKompetensi = 0,
                           .vKompetensiAspek = meanMastery(db, ofAspect),
                           .vKompetensiALL = meanMastery(db, all)};
    if (choice.model == JuniorModel::Concept)
        figures.vKompetensi = meanMastery(db, ofKD);
    return figures;
}

void HitungUlangTarget(Database& db, const JuniorChoice& choice, const MasteryFigures& figures)
{
    const std::optional<SchoolClass> juniorClass = choice.juniorClass();
    const std::optional<Semester> semester = choice.semester();
    if (!juniorClass || !semester || choice.model == JuniorModel::Attitude)
        return;

    // A figure without a value leaves the stored target as it is instead of blanking it.
    const auto storeTarget = [&] {
        if (figures.vKompetensiALL)
            db.update("MataAjaran", {{subjectTargetColumn(*juniorClass, *semester), figures.vKompetensiALL}},
                      "NamaMapel = ?", {choice.NamaMP});
    };
    // This goes by nomorMapel, not vNoMapel, and 17 still takes the aspect route below.
    if (choice.nomorMapel >= firstWithoutAspectTarget)
        return storeTarget();

    // MIN picks the first row where an aspect is entered twice, and yields null where there is
    // none.
    const Value aspectRow =
        db.scalar("SELECT MIN(rowid) FROM Kompetensi WHERE MP = ? AND Aspek = ?", {choice.NamaMP, choice.Aspek});
    // An aspect missing from the table ends the refresh here, so the subject's target keeps its
    // old value too.
    if (aspectRow.isNull())
        return;
    if (figures.vKompetensiAspek)
        db.update("Kompetensi", {{aspectTargetColumn(choice, *semester), figures.vKompetensiAspek}}, "rowid = ?",
                  {aspectRow});
    storeTarget();
}

JuniorPlan prepareJuniorReport(Database& db, const JuniorChoice& choice, const std::vector<JuniorTest>& tests,
                               Targets targets)
{
    return db.transaction([&] {
        const bool isAttitude = choice.model == JuniorModel::Attitude;
        JuniorPlan plan{choice};
        // Only attitude has its own listing and ledger; practice shares those of concept.
        plan.tests = weighEqually(db, choice, isAttitude ? TestListing::Sikap : TestListing::Konsep, tests);
        plan.ledger = isAttitude ? BukaLeggerSikap(db, choice) : BukaLeggerKonsep(db, choice);
        // The figures are worked out even when the targets are left alone, since the plan carries
        // them either way.
        plan.figures = minimumMastery(db, choice);
        if (targets == Targets::Refreshed)
            HitungUlangTarget(db, choice, plan.figures);
        return plan;
    });
}

bool lacksCompetencyRows(const JuniorPlan& plan)
{
    return plan.choice.model == JuniorModel::Concept && plan.choice.vNoMapel < JuniorNumber::FirstWithoutPosting &&
           !plan.ledger.hasCompetencyRows;
}

JuniorReport workOutJuniorReport(Database& db, const JuniorPlan& plan)
{
    // One snapshot keeps the student list, the scores and the target consistent with each other.
    return db.snapshot([&] {
        const JuniorChoice& choice = plan.choice;
        JuniorReport report{.plan = plan, .Namsek = readSchoolRecord(db).Namsek};
        report.students = listStudents(db, choice);
        const std::size_t testCount = plan.tests.size();
        std::vector<double> sums(testCount, 0);
        std::vector<int> counts(testCount, 0);
        for (const JuniorStudent& student : report.students) {
            std::vector<Number>& scores = report.scores.emplace_back();
            double weighted = 0;
            double weights = 0;
            for (std::size_t test = 0; test < testCount; ++test) {
                const Number score = BukaNilaiTes(db, choice, plan.tests[test], student);
                scores.push_back(score);
                // A missing score keeps its place in the row but adds neither score nor weight:
                // with equal weights, 80, none and 60 give 70.
                if (!score)
                    continue;
                sums[test] += *score;
                ++counts[test];
                const double weight = report.isAttitude() ? 1 : plan.tests[test].Bobot;
                weighted += *score * weight;
                weights += weight;
            }
            // A student without any score gets 0 and still counts in the class mean, so means of
            // 80 and 0 make 40; the test means below leave him out.
            report.means.push_back(weights == 0 ? 0 : weighted / weights);
        }
        for (std::size_t test = 0; test < testCount; ++test)
            report.testMeans.push_back(counts[test] == 0 ? 0 : sums[test] / counts[test]);
        report.classMean = report.means.empty()
                               ? 0
                               : std::accumulate(report.means.begin(), report.means.end(), 0.0) /
                                     static_cast<double>(report.means.size());
        report.comment = KeteranganKelas(db, choice, report.classMean);
        return report;
    });
}

std::optional<QString> refusalOf(const JuniorReport& report)
{
    return results::groupSizeRefusal(report.students.size(), maxStudents);
}

QStringList postJuniorReport(Database& db, const JuniorReport& report)
{
    const JuniorChoice& choice = report.plan.choice;
    // All students are posted in one transaction, so a failure part-way leaves none of them
    // posted. A message such as that of an unknown KD is returned once for each student it
    // concerns.
    return db.transaction([&] {
        QStringList told;
        for (std::size_t index = 0; index < report.students.size(); ++index) {
            const JuniorStudent& student = report.students[index];
            const PostedStudent posted{
                {student.NIS, student.NoPeserta, student.NamaLengkap.left(20), choice.Kelas, choice.Pararel},
                report.means[index]};
            // Number 17 goes to the group columns, which begin at 18, so nothing is stored for it.
            if (choice.vNoMapel < JuniorNumber::FirstWithoutPosting)
                told << IsiLegger(db, choice, report.plan.ledger, posted);
            else
                IsiKolomKelompok(db, choice, report.plan.ledger, posted);
        }
        return told;
    });
}

QString HurufSikap(double score)
{
    // KodeSikap gives "-" both for 0 and for a mean in no band; here the two are told apart, so 0
    // gives "-" but 0.05, below the lowest band, gives "UNKNOWN".
    return score == 0 || findBand(score, personalityScale) ? KodeSikap(score) : "UNKNOWN";
}

QString PredikatSikap(double mean)
{
    // Unlike the code, the word for a non-zero mean outside the bands is empty.
    return mean == 0 ? "-" : bandText(mean, personalityScale, attitudeWords).value_or("");
}

} // namespace sorandi::editions
