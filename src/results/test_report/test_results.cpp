/*
 * Reads the scores of one test from the score table of its class, judges them, and works out the
 * means for the report. writeConclusions picks rows by the group stored with the score and saves a
 * verdict for each; workOutTestReport picks them by the group the student has in the register.
 * Both build their rows with scoresFrom. The report does not read the saved verdicts: it carries
 * figures, which are judged when it is printed.
 */
#include "results/test_report/test_results.h"

#include "domain/columns.h"
#include "domain/school_record.h"
#include "domain/tables.h"
#include "results/test_report/judgements.h"

namespace sorandi::results {
namespace {

using planning::PlannedTest;

// The name column differs by caller, "Nama" in the score table or "Namalengkap" from the register.
// One value is pushed for each indicator even where the column is null, so index 0 is indicator 1
// and other code may index up to JumlahInd() without a check.
TestScores scoresFrom(const Record& row, const PlannedTest& test, const QString& nameColumn)
{
    TestScores scores{.NoPeserta = row["NoPeserta"].text(),
                      .Nama = row[nameColumn].text(),
                      .NilaiKomp = row["NilaiKomp"].number().value_or(0),
                      .Jumrem = row["Jumrem"].integer()};
    for (const QString& column : numberedColumns("NilaiKomp", test.JumlahInd()))
        scores.indicators.push_back(row[column].number().value_or(0));
    return scores;
}

QString conclusion(const PlannedTest& test, double score, Number target)
{
    // Attitude is settled first, as it needs neither the target nor the form of the test. For the
    // others, an unknown type or a form that does not belong to the type gives "-"; testing !type
    // first also guards the dereference.
    const std::optional<TestType> type = findTestType(test.Tipe);
    if (type == TestType::Attitude)
        return KesimpulanSikap(score);
    if (!type || !testForms(*type).contains(test.BentukTes))
        return "-";
    return type == TestType::Concept ? KesimpulanKonsep(score, target) : KesimpulanPraktik(score, target);
}

Assignments conclusions(const PlannedTest& test, const TestScores& scores)
{
    // The overall score is held against the test's Kompetensi, but each indicator against its own
    // SKBM. With a Kompetensi of 70 and an SKBM of 60, a score of 65 misses the first and meets
    // the second.
    Assignments texts = {{"Kesimpulan", conclusion(test, scores.NilaiKomp, test.Kompetensi)}};
    for (int index = 0; index < test.JumlahInd(); ++index)
        texts.push_back({numberedColumn("Kesimpulan", index + 1),
                         conclusion(test, scores.indicators[index], test.indicators[index].SKBM)});
    return texts;
}

// Joining the register drops scores whose exam number it does not hold, and places a student who
// changed groups in the present one. A score with a null, empty or "-" NIS is accepted on its exam
// number alone.
std::vector<TestScores> registeredScores(Database& db, const SchoolClass& schoolClass, const PlannedTest& test,
                                         const QString& Pararel)
{
    // A row under the number that names another student is not this one's, however it came there.
    const QString sql = "SELECT score.*, Namalengkap FROM %1 AS score CROSS JOIN dataprisiswa AS student "
                        "USING (NoPeserta) WHERE KodeTes = ? AND student.Pararel = ? "
                        "AND (score.NIS = student.NIS OR IFNULL(score.NIS, '') IN ('', '-')) ORDER BY score.NoPeserta";
    std::vector<TestScores> rows;
    for (const Record& row : db.select(sql.arg(scoreTable(schoolClass)), {test.KodeTes, Pararel}))
        rows.push_back(scoresFrom(row, test, "Namalengkap"));
    return rows;
}

} // namespace

QStringList testCodes(Database& db, const QString& NamaMP, const QString& Tipe)
{
    return db.texts("SELECT KodeTes FROM tesehb WHERE NamaMP = ? AND Tipe = ? ORDER BY rowid", {NamaMP, Tipe});
}

bool isActivity(Database& db, const QString& NamaEksKul)
{
    return db.exists("SELECT 1 FROM EksKul WHERE NamaEksKul = ? AND TA = ?", {NamaEksKul, KodeTA});
}

std::vector<TestScores> writeConclusions(Database& db, const PlannedTest& test, const QString& Pararel,
                                         const Progress& progress)
{
    const std::optional<SchoolClass> schoolClass = findClass(test.Kelas);
    if (!schoolClass)
        return {};
    const QString table = scoreTable(*schoolClass);
    // One transaction covers the whole group, so a failure part way does not leave some rows
    // judged anew and others not.
    return db.transaction([&] {
        // The rowid has to be named, because * does not include it; the update below uses it to
        // reach exactly the row that was read.
        const Records rows =
            db.select("SELECT rowid, * FROM " + table + " WHERE KodeTes = ? AND Pararel = ? ORDER BY NoPeserta",
                      {test.KodeTes, Pararel});
        std::vector<TestScores> judged;
        for (const Record& row : rows) {
            judged.push_back(scoresFrom(row, test, "Nama"));
            // A test without indicators stores nothing, but its rows are still returned for
            // display.
            if (!test.indicators.empty())
                db.update(table, conclusions(test, judged.back()), "rowid = ?", {row["rowid"]});
            tellProgress(progress, static_cast<int>(judged.size()), rows.size());
        }
        return judged;
    });
}

std::optional<TestReport> workOutTestReport(Database& db, const ReportedSubject& subject, const PlannedTest& test,
                                            const QString& Pararel)
{
    const std::optional<SchoolClass> schoolClass = findClass(test.Kelas);
    const std::optional<TestType> type = findTestType(test.Tipe);
    // The report needs all three: the class names the score table, the type is dereferenced below,
    // and the print layout has no entry for zero indicators.
    if (!schoolClass || !type || test.indicators.empty())
        return std::nullopt;

    TestReport report{.Namsek = readSchoolRecord(db).Namsek,
                      .subject = subject,
                      .test = test,
                      .type = *type,
                      .items = planning::itemsOfTest(db, test.KodeTes),
                      .Pararel = Pararel,
                      .rows = registeredScores(db, *schoolClass, test, Pararel)};
    if (report.rows.empty())
        return std::nullopt;
    for (int index = 0; index < test.JumlahInd(); ++index)
        report.indicatorMeans.push_back(
            meanOf(report.rows, [&](const TestScores& row) { return row.indicators[index]; }).value_or(0));
    // The mean of the students' overall scores, not of the indicator means above. Overall scores
    // of 80 and 0 give 40.
    report.Rata = meanOf(report.rows, &TestScores::NilaiKomp).value_or(0);
    return report;
}

// The overall score plays no part. With standards of 60 and 70, scores of 90 and 65 need a remedy
// because of the second.
bool needsRemedy(const PlannedTest& test, const TestScores& scores)
{
    for (int index = 0; index < test.JumlahInd(); ++index)
        if (isBelow(scores.indicators[index], test.indicators[index].SKBM))
            return true;
    return false;
}

} // namespace sorandi::results
