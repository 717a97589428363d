#include "ledger/portfolio/portfolio.h"

#include "domain/bands.h"
#include "domain/columns.h"
#include "domain/filter.h"
#include "domain/parent_links.h"
#include "domain/tables.h"
#include "ledger/student_rows.h"

#include <limits>

namespace sorandi::ledger {
namespace {

constexpr MasteryTexts conceptTexts = {
    "Mutlak Kompeten (Suma Cum laude)",
    "Kompetensi tercapai sangat memuaskan(Cum laude)",
    "Standar Ketuntasan Minimal tercapai",
    "SKM kurang tuntas tercapai.",
    "SKM belum tuntas tercapai.",
    "SKM tidak tercapai.",
    "GAGAL.",
    "-",
};

constexpr MasteryTexts practiceTexts = {
    "Sangat terampil,tepat,teliti.",
    "Terampil.",
    "Cukup terampil",
    "Kurang terampil.",
    "Belum terampil.",
    "Tidak terampil.",
    "GAGAL.",
    "-",
};

constexpr Scale<5> interestScale = {{{3.6, std::numeric_limits<double>::infinity()},
                                     {2.6, 3.6},
                                     {1.6, 2.6},
                                     ScoreRange::between(0, 1.6),
                                     ScoreRange::exactly(0)}};

constexpr BandTexts<5> interestTexts = {
    "Berminat/bersikap sangat mendukung",
    "Berminat/bersikap cukup mendukung",
    "Berminat/bersikap kurang mendukung",
    "Tidak berminat/bersikap menentang",
    "-",
};

Number AmbilTarget(Database& db, const PortfolioSelection& selection)
{
    return subjectTarget(db, selection.subject.subject.NoMP, selection.schoolClass, selection.semester);
}

std::optional<QString> wordsFor(TestType type, Number value, Number target)
{
    if (type == TestType::Attitude)
        return KesimpulanSikap(value);
    return type == TestType::Concept ? KesimpulanKognitif(value, target) : KesimpulanPraktik(value, target);
}

const SubjectSlot& ledgerSlot(const PortfolioSubject& taught)
{
    return postedSlot(taught.subject.slot(), taught.Ekstensi);
}

Number postedValue(const std::optional<Record>& row, const QString& column)
{
    return row && row->has(column) ? (*row)[column].number() : 0;
}

std::optional<TestScores> readScores(Database& db, const PortfolioSelection& selection,
                                     const planning::PlannedTest& test)
{
    const Records rows = scoreRows(db, selection.student, "*", "KodeTes = ? AND Ekstensi = ?",
                                   {test.KodeTes, selection.subject.Ekstensi});
    if (rows.empty())
        return std::nullopt;

    // A test that was taken again after a new coding has a row under either exam number.
    const Record& latest = rows.back();
    TestScores scores{.indicators = {}, .overall = {latest["NilaiKomp"].number(), latest["Kesimpulan"].text()}};
    for (int indicator = 1; indicator <= test.JumlahInd(); ++indicator)
        scores.indicators.push_back({latest[numberedColumn("NilaiKomp", indicator)].number(),
                                     latest[numberedColumn("Kesimpulan", indicator)].text()});
    return scores;
}

/// In the order of `NoKD`. A KD is known by its text, and its tests stand in the order in which they were planned.
std::vector<CompetencyBlock> readBlocks(Database& db, const PortfolioSelection& selection, TestType type)
{
    const Filter ofType{{"NamaMP", selection.subject.NamaMP},
                        {"Kelas", selection.schoolClass.code},
                        {"Tipe", testTypeText(type)},
                        {"Ekstensi", selection.subject.Ekstensi}};
    const Filter tests = ofType.upTo(selection.semester);

    std::vector<CompetencyBlock> blocks;
    for (const planning::PlannedTest& test :
         planning::plannedTests(db, tests.sql(), tests.parameters(), "NoKD, rowid")) {
        auto block = std::ranges::find_if(
            blocks, [&](const CompetencyBlock& known) { return known.KD.compare(test.KD, Qt::CaseInsensitive) == 0; });
        if (block == blocks.end())
            block = blocks.insert(block, {test.KD, {}});
        block->tests.push_back({test, readScores(db, selection, test)});
    }
    return blocks;
}

PortfolioDomain readDomain(Database& db, const PortfolioSelection& selection, TestType type)
{
    const SubjectSlot& slot = ledgerSlot(selection.subject);
    const auto rowOf = [&](const QString& table) { return presentRow(db, table, selection.student); };

    PortfolioDomain domain{.type = type, .blocks = readBlocks(db, selection, type)};
    if (type != TestType::Attitude) {
        const auto row = rowOf(aspectLedger(slot.side, selection.semester, type));
        domain.showsCompetencyMeans = row.has_value();
        domain.value = postedValue(row, slot.code);
    } else if (!slot.isGroup()) { // A group's attitude is posted nowhere, and stays 0.
        domain.showsCompetencyMeans = rowOf(attitudeLedger(slot.side, selection.semester)).has_value();
        if (domain.showsCompetencyMeans)
            domain.value = postedValue(rowOf(attitudeSummary(selection.semester)), attitudeMeanColumn(slot));
    }
    domain.Kesimpulan = wordsFor(type, domain.value, AmbilTarget(db, selection)).value_or("- ");
    return domain;
}

std::vector<PostedCompetency> readCompetencies(Database& db, const PortfolioSelection& selection)
{
    const Record row = db.first("SELECT * FROM " + competencyTable(selection.subject.subject.slot()) +
                                    " WHERE NIS = ? AND NoPeserta = ?",
                                {selection.student.NIS, selection.student.NoPeserta})
                           .value_or(Record());

    std::vector<PostedCompetency> competencies;
    for (int NoKD = 1; NoKD <= maxCompetencies; ++NoKD)
        if (const auto posted = PostedCompetency::read(row, NoKD); isAbove(posted.mean, 0))
            competencies.push_back(posted);
    return competencies;
}

} // namespace

Number CompetencyBlock::RerataKD() const
{
    return meanOf(tests, [](const PortfolioTest& test) { return test.scores ? test.scores->overall.score : Number(); });
}

QString Portfolio::conclusion() const
{
    return domains.empty() ? "-" : domains.back().Kesimpulan;
}

QString Portfolio::teacherName() const
{
    return domains.empty() ? QString() : domains.back().blocks.back().tests.front().plan.NamaGuru;
}

std::optional<QString> KesimpulanKognitif(Number value, Number target)
{
    return masteryText(value, target, conceptTexts);
}

std::optional<QString> KesimpulanPraktik(Number value, Number target)
{
    return masteryText(value, target, practiceTexts);
}

std::optional<QString> KesimpulanSikap(Number value)
{
    return bandText(value, interestScale, interestTexts);
}

Portfolio readPortfolio(Database& db, const PortfolioSelection& selection)
{
    return db.snapshot([&] {
        const auto semesterRow = presentRow(db, semesterLedger(selection.semester), selection.student);
        Portfolio portfolio{
            .school = readSchoolRecord(db),
            .selection = selection,
            .domains = {},
            .competencies = readCompetencies(db, selection),
            .semesterValue = postedValue(semesterRow, ledgerSlot(selection.subject).code),
            .parentName = findFatherOfStudent(db, selection.student.NIS).value_or(Record())["Nama"].text(),
        };
        for (const TestType type : allTestTypes)
            if (PortfolioDomain domain = readDomain(db, selection, type); !domain.blocks.empty())
                portfolio.domains.push_back(std::move(domain));
        return portfolio;
    });
}

} // namespace sorandi::ledger
