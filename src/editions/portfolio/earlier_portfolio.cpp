/*
 * Reads one student's portfolio from the older tables. For each domain it takes the planned tests
 * of subject, duty code and class from `tesehb` and pairs each with the student's own row in the
 * class's score table, then adds the school's name and the comments. Two separate queries serve
 * the choice made beforehand: one counts the planned tests by domain, the other lists a subject's
 * duty codes.
 */
#include "editions/portfolio/earlier_portfolio.h"

#include "domain/columns.h"
#include "domain/older_tables.h"
#include "domain/school_record.h"

namespace sorandi::editions {
namespace {

// The indicator count is held between 0 and 5 to match the five `Komp` columns, so a stored 7
// reads as 5. All five texts are copied whatever the count says; columns count from 1, the array
// from 0.
EarlierTest testFrom(const Record& row)
{
    EarlierTest test{.KodeTes = row["KodeTes"].text(),
                     .JenisTagihan = row["JenisTagihan"].text(),
                     .TanggalTest = row["TanggalTest"].text(),
                     .JumlahInd = std::clamp(static_cast<int>(row["JumlahInd"].integer()), 0, 5)};
    for (int number = 1; number <= 5; ++number)
        test.Komp[number - 1] = row[numberedColumn("Komp", number)].text();
    return test;
}

EarlierScores scoresFrom(const Record& row)
{
    // The overall mark and conclusion come from the columns without a number, the five parts from
    // the numbered ones.
    EarlierScores scores{.KodeTes = row["KodeTes"].text(),
                         .overall = row["NilaiKomp"].number(),
                         .overallKesimpulan = row["Kesimpulan"].text()};
    for (int number = 1; number <= 5; ++number) {
        scores.NilaiKomp[number - 1] = row[numberedColumn("NilaiKomp", number)].number();
        scores.Kesimpulan[number - 1] = row[numberedColumn("Kesimpulan", number)].text();
    }
    return scores;
}

std::vector<EarlierTest> testsOfDomain(Database& db, const EarlierPortfolioChoice& choice, TestType type)
{
    // The second semester's portfolio takes in the tests of the first.
    QString sql = "SELECT * FROM tesehb WHERE NamaMP = ? AND Tipe = ? AND KodeMP = ? AND Kelas = ?";
    Parameters parameters = {choice.NamaMapel, olderTypeCode(type), choice.KodeMP, choice.schoolClass.code};
    if (choice.semester == Semester::First) {
        // The condition is appended last, and so is its parameter, because the bound values must
        // keep the order of the question marks.
        sql += " AND Semester = ?";
        parameters.push_back(semesterCode(Semester::First));
    }
    std::vector<EarlierTest> tests;
    const QString scoreTable = olderScoreTable(choice.schoolClass);
    for (const Record& row : db.select(sql + " ORDER BY rowid", parameters)) {
        EarlierTest test = testFrom(row);
        // All three keys must match, and the lowest rowid wins if several rows do. A test without
        // such a row stays in the list with `scores` unset.
        if (const auto scores =
                db.first("SELECT * FROM " + scoreTable + " WHERE KodeTes = ? AND NoPeserta = ? AND NIS = ? ORDER BY rowid",
                         {test.KodeTes, choice.NoPeserta, choice.NIS}))
            test.scores = scoresFrom(*scores);
        tests.push_back(std::move(test));
    }
    return tests;
}

} // namespace

EarlierPortfolio readEarlierPortfolio(Database& db, const EarlierPortfolioChoice& choice)
{
    // School name, tests, scores and comments are read inside this one call, so a further read for
    // the portfolio belongs in here too.
    return db.snapshot([&] {
        EarlierPortfolio portfolio{.Namsek = readSchoolRecord(db).Namsek, .choice = choice};
        // A domain without planned tests gets no entry, so a position in `domains` does not tell
        // the type; the stored type does.
        for (const TestType type : allTestTypes)
            if (std::vector<EarlierTest> tests = testsOfDomain(db, choice, type); !tests.empty())
                portfolio.domains.push_back({type, std::move(tests)});
        portfolio.comments = AmbilKomentar(
            db,
            {.schoolClass = choice.schoolClass,
             .semester = choice.semester,
             .Pararel = choice.Pararel,
             .NIS = choice.NIS,
             .Nama = choice.Namalengkap},
            perClassCommentColumn(choice.NamaMapel, choice.NoMP, ForeignLanguageName::Beginning));
        return portfolio;
    });
}

std::optional<EarlierTestCounts> countEarlierTests(Database& db, const EarlierTestChoice& choice)
{
    const Records tests = db.select("SELECT Tipe, KodeMP FROM tesehb WHERE NamaMP = ? AND KodeMP = ? AND Kelas = ? "
                                    "AND Semester = ? ORDER BY rowid",
                                    {choice.NamaMapel, choice.KodeMP, choice.Kelas, choice.Semester});
    // No value means that nothing is planned at all, which differs from counts that are all 0.
    if (tests.empty())
        return std::nullopt;
    EarlierTestCounts counts;
    for (const Record& test : tests) {
        // The query has already fixed `KodeMP`, so for this subject a confirmed code that differs
        // from the chosen one skips the rows and gives zeros, not an empty result.
        if (choice.NamaMapel == "Pendidikan Agama" && test["KodeMP"].text() != choice.confirmedKodeMP)
            continue;
        const auto type = findOlderTypeCode(test["Tipe"].text());
        // A type code that is not recognised is left out of the counts; a recognised one that is
        // neither concept nor practice goes to `Afe`.
        if (type)
            ++(*type == TestType::Concept ? counts.Kog : *type == TestType::Practice ? counts.Psi : counts.Afe);
    }
    return counts;
}

QStringList earlierDutyCodes(Database& db, const QString& NamaMapel)
{
    // Class and semester do not narrow this, so codes from the subject's whole stock of tests are
    // offered.
    return db.texts("SELECT DISTINCT KodeMP FROM tesehb WHERE NamaMP = ? ORDER BY KodeMP", {NamaMapel});
}

} // namespace sorandi::editions
